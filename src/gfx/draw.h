// Lines, boxes, circles, single pixels, the border fill and the drawing-command language.
// Every operation clips to the canvas and leaves the pen where its description says.
#pragma once

#include <cstdint>
#include <string_view>

namespace gfx {

inline constexpr int kCurrentColour = -1; // "no colour argument": use the current colour
inline constexpr uint16_t kSolid = 0xFFFF;
inline constexpr uint16_t kDotted = 0xAAAA;

void Line(double x1, double y1, double x2, double y2, int colour = kCurrentColour,
          uint16_t style = kSolid);
void Box(double x1, double y1, double x2, double y2, int colour = kCurrentColour);
void FilledBox(double x1, double y1, double x2, double y2, int colour);
void Circle(double x, double y, double r, int colour = kCurrentColour);
void SetPixel(double x, double y, int colour);
void Paint(double x, double y, int fillColour, int borderColour);
void RunDrawString(std::string_view commands);
// Runs the string "C" followed by the number: the drawing-command colour from a colour role.
void RunColourCommand(int colour);

} // namespace gfx
