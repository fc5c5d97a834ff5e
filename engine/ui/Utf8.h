#pragma once
// UTF-8 helpers for texts: enough decoding to count characters for a width
// estimate and to notice Chinese characters, which the default Latin font
// cannot draw. Broken bytes count as one replacement character each, so a
// corrupt string still measures and draws something.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> decodeUtf8(std::string_view text);
// Han ideographs, CJK punctuation, kana, hangul and full-width forms.
bool isCjkCodepoint(char32_t c);
bool containsCjk(std::string_view text);

}  // namespace engine
