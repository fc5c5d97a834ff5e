#pragma once
// Text helpers with the game's own conventions (no exceptions, no locale),
// and the frame clock read from the engine Director.
#include <string>
#include <string_view>
#include <vector>

// Decimal integer at the start of the text, leading blanks skipped, trailing
// text ignored ("12px" is 12). Empty or blank gives 0; text that does not
// start with a number, or a number out of range, gives defaultValue.
int Ext_stoi(std::string_view text, int defaultValue);
// The same for a float ("." is the decimal point whatever the locale);
// infinities and NaN count as not a number.
float Ext_stof(std::string_view text, float defaultValue);
std::string Ext_itos(int value);
// ASCII letters lowered, other bytes unchanged.
std::string Ext_strlwr(std::string_view text);
// Pieces between occurrences of ch, empty pieces dropped (so an empty text
// gives no pieces); a text without ch is its own only piece.
std::vector<std::string> Ext_strsplit(std::string_view text, char ch);

// Frames since start; once-per-frame guards compare against it.
int Ext_getCurrentFrame();
// Seconds since the previous frame.
float Ext_getFrameDeltaTime();
// Game seconds since start.
float Ext_getCurrentTime();
