// Shots of the screen for the headless mode: the picture as the display shows it (PNG), the
// characters the text cells show (TXT) and the kit texts drawn since the last ClearScreen (KIT),
// all of the session's canvas and kit.
#pragma once

#include <filesystem>
#include <string>

namespace runtime {

// Writes NAME.png, NAME.txt and NAME.kit of the current canvas into a folder; throws
// std::runtime_error (German message) when a file cannot be written.
void WriteShot(const std::filesystem::path& dir, const std::string& name);

// The contents of NAME.txt and NAME.kit for the current canvas and kit log (UTF-8).
std::string ShotText();
std::string ShotKit();

} // namespace runtime
