// Lines, boxes, circles, single pixels, the border fill and the drawing-command language.
// Every operation draws into the canvas it is given, clips to it and leaves the pen of the
// drawing state where its description says.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gfx {

struct Canvas;
struct DrawState;

constexpr int kCurrentColour = -1; // "no colour argument": use the current colour
constexpr uint16_t kSolid = 0xFFFF;
constexpr uint16_t kDotted = 0xAAAA;

// The work tables of the border fill, kept from fill to fill so that a fill allocates nothing
// after the first: a mark per canvas pixel (the number of the fill that reached it, so no fill
// has to clear a canvas-sized table first) and the list of seeds still to visit.
struct FillWork {
    struct Seed {
        int x, y;
    };
    std::vector<uint32_t> marks; // sized at the first fill
    uint32_t fillNumber = 0;
    std::vector<Seed> seeds;
};

void Line(Canvas& canvas, DrawState& state, double x1, double y1, double x2, double y2,
          int colour = kCurrentColour, uint16_t style = kSolid);
void Box(Canvas& canvas, DrawState& state, double x1, double y1, double x2, double y2,
         int colour = kCurrentColour);
void FilledBox(Canvas& canvas, DrawState& state, double x1, double y1, double x2, double y2,
               int colour);
void Circle(Canvas& canvas, DrawState& state, double x, double y, double r,
            int colour = kCurrentColour);
void SetPixel(Canvas& canvas, DrawState& state, double x, double y, int colour);
void Paint(Canvas& canvas, DrawState& state, FillWork& work, double x, double y, int fillColour,
           int borderColour);
void RunDrawString(Canvas& canvas, DrawState& state, std::string_view commands);
// Runs the string "C" followed by the number: the drawing-command colour from a colour role.
void RunColourCommand(Canvas& canvas, DrawState& state, int colour);

} // namespace gfx
