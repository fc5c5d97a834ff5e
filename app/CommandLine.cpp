/*
 * Reads the argument list from left to right into one CommandLine record. parseCommandLine makes a
 * Parser, which first looks for the words "level check", then handles the remaining arguments
 * until one fails, and last tests the options against each other. A problem is returned, not
 * thrown: the first one is kept as text in the record's error, and the caller has to look there
 * before using the rest. Fields whose option is absent keep the struct's defaults.
 */
#include "app/CommandLine.h"

#include "app/PlayArguments.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace app {

namespace {

constexpr int kMaxFrames = 100'000'000;
constexpr float kMaxScale = 4.f;
// Limits each side before scaling; with the largest scale of 4 a side can still reach 32768
// pixels.
constexpr int kMaxFrameSide = 8192;

// The whole text has to be the number: "", " 12", "+12" and "12x" give none, and so does a value
// too large for int. "-5" is a valid result, so callers check the range themselves.
std::optional<int> parseInt(const std::string& s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> parseFloat(const std::string& s) {
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also accepts "inf" and "nan". A NaN would slip through the range test of --scale,
    // as each comparison with it is false, so it is stopped here.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "WxH" with both sides in 1..kMaxFrameSide.
std::optional<engine::Size> parseSize(const std::string& s) {
    // Splits at the first lower-case x. "720x1440" gives 720 and 1440; "720x14x40" leaves "14x40"
    // for the height, which parseInt refuses, as it does the empty width of "x1440".
    const size_t x = s.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = parseInt(s.substr(0, x)), h = parseInt(s.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxFrameSide || *h > kMaxFrameSide) return std::nullopt;
    return engine::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

// Good for one run: at_ and line_ are not set back. It keeps a reference to the arguments, so the
// vector must outlive the parser.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    // at_ moves past an argument before parseArgument sees it, so value() finds the option's value
    // at at_. The combination check runs even after an error, which is harmless because fail keeps
    // the earlier message.
    CommandLine run() {
        parseCommand();
        while (line_.error.empty() && at_ < args_.size()) parseArgument(args_[at_++]);
        checkCombination();
        return line_;
    }

private:
    // The first message wins, as later ones may only follow from it.
    void fail(std::string message) {
        if (line_.error.empty()) line_.error = std::move(message);
    }

    void parseCommand() {
        // The size test comes first, so neither index can run past the end. "level check a b"
        // leaves at_ at 2, on the first path; a line that does not start with "level" leaves it at
        // 0 with the command still Play.
        if (at_ + 1 < args_.size() && args_[at_] == "level" && args_[at_ + 1] == "check") {
            line_.command = Command::LevelCheck;
            at_ += 2;
        } else if (at_ < args_.size() && args_[at_] == "level") {
            fail("unknown level command" + (at_ + 1 < args_.size() ? " '" + args_[at_ + 1] + "'" : std::string()) +
                 " (try: plimbo level check PATH...)");
        }
    }

    void checkCombination() {
        // Help needs no other option, so "--headless --help" is not refused for lacking --frames.
        if (line_.command == Command::Help) return;
        if (line_.command == Command::LevelCheck && line_.paths.empty())
            fail("level check needs at least one level file or folder");
        // Nothing else would end a run without a window.
        if (line_.command == Command::Play && line_.headless && line_.frames == 0) fail("--headless needs --frames N");
        // seed is an optional, so this asks whether it was given, whatever its value.
        if (line_.command == Command::Play && line_.seed && line_.level.empty()) fail("--seed needs --level");
    }

    // The value of an option: "--name=value" or the next argument.
    std::optional<std::string> value(const std::string& name, const std::optional<std::string>& inline_) {
        // An inline value counts even when it is empty: "--screenshot=" yields "", which the
        // caller refuses.
        if (inline_) return inline_;
        // The next argument is taken even if it starts with a dash, so "--frames -5" is reported
        // as a bad number and not as an unknown option. Advancing at_ keeps it from being parsed a
        // second time.
        if (at_ < args_.size()) return args_[at_++];
        fail("option " + name + " needs a value");
        return std::nullopt;
    }

    void parseArgument(const std::string& arg) {
        // A lone "-" counts as a plain word. Words are refused only while the command is Play;
        // after "level check" or --help they are collected in paths.
        if (arg.rfind("-", 0) != 0 || arg == "-") {
            if (line_.command == Command::Play)
                fail("unexpected argument '" + arg + "'");
            else
                line_.paths.push_back(arg);
            return;
        }
        std::string name = arg;
        std::optional<std::string> inline_;
        // Only the first "=" separates, so "--level=a=b.json" gives the value "a=b.json".
        if (const size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            inline_ = arg.substr(eq + 1);
        }
        if (name == "--help" || name == "-h") {
            // Parsing goes on, so a bad option after --help still sets the error.
            line_.command = Command::Help;
        } else if (name == "--headless" && !inline_) {
            // Flags take no value: "--headless=yes" fails the test above and ends up as an unknown
            // option.
            line_.headless = true;
        } else if (name == "--demo" && !inline_) {
            line_.demo = true;
        } else if (name == "--frames") {
            if (const auto v = value(name, inline_)) {
                const auto n = parseInt(*v);
                // 0 is refused because in the record it means running until quit.
                if (!n || *n < 1 || *n > kMaxFrames)
                    fail("--frames needs a whole number from 1 to " + std::to_string(kMaxFrames) + ", not '" + *v +
                         "'");
                else
                    line_.frames = *n;
            }
        } else if (name == "--level") {
            if (const auto v = value(name, inline_)) {
                std::string error;
                // Parsed here only to report a bad value early. The record keeps the text, and
                // runLevelCommand parses it again.
                if (!parseLevelArgument(*v, error))
                    fail(error);
                else
                    line_.level = *v;
            }
        } else if (name == "--seed") {
            if (const auto v = value(name, inline_)) {
                std::string error;
                if (const auto seed = parseSeedArgument(*v, error))
                    line_.seed = *seed;
                else
                    fail(error);
            }
        } else if (name == "--screenshot") {
            if (const auto v = value(name, inline_)) {
                if (v->empty())
                    fail("--screenshot needs a file name");
                else
                    line_.screenshot = *v;
            }
        } else if (name == "--scale") {
            if (const auto v = value(name, inline_)) {
                const auto s = parseFloat(*v);
                if (!s || *s <= 0 || *s > kMaxScale)
                    fail("--scale needs a number above 0 and at most 4, not '" + *v + "'");
                else
                    line_.scale = *s;
            }
        } else if (name == "--size") {
            if (const auto v = value(name, inline_)) {
                const auto s = parseSize(*v);
                if (!s)
                    fail("--size needs WIDTHxHEIGHT in pixels (1 to 8192 each), not '" + *v + "'");
                else
                    line_.frameSize = *s;
            }
        } else {
            fail("unknown option '" + arg + "'");
        }
    }

    const std::vector<std::string>& args_;
    size_t at_ = 0;
    CommandLine line_;
};

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) { return Parser(args).run(); }

// The defaults and limits in this text and in the error messages are mostly written out by hand,
// so a change to CommandLine's defaults or to the constants above must be repeated there.
std::string usageText() {
    return "Usage: plimbo [OPTIONS]\n"
           "       plimbo --level N|FILE [--seed S] [OPTIONS]\n"
           "       plimbo sim --level N|FILE [--seed S] [--tap X,Y ...]\n"
           "       plimbo sim --replay FILE\n"
           "       plimbo bot --level N|FILE --games K [--seed S] [--policy largest|random]\n"
           "       plimbo level check PATH...\n"
           "\n"
           "Plays Plimbo in a window (or without one); without --level it opens level 1.\n"
           "\n"
           "Options:\n"
           "  -h, --help           show this help and exit\n"
           "  --headless           run without a window (frames at a fixed 1/60 s, as fast as possible)\n"
           "  --demo               show the engine showcase instead of the game\n"
           "  --level N|FILE       play a shipped level (a number, default 1) or a level file;\n"
           "                       the game is saved as a replay in the data folder\n"
           "  --seed S             the random seed of --level (default: from the clock)\n"
           "  --frames N           run N frames, then exit\n"
           "  --screenshot FILE    write the last frame as a PNG picture to FILE\n"
           "  --scale S            window size as a factor of the frame size (default 0.5)\n"
           "  --size WxH           frame size in pixels before scaling (default 720x1440)\n"
           "\n"
           "Commands:\n"
           "  level check PATH...  check level files (or folders of them); exit 1 if any has an error\n"
           "  sim                  replay taps headless (X from the left, Y from the bottom, from 0);\n"
           "                       prints the end as JSON; --seed defaults to 1\n"
           "  sim --replay FILE    play a recorded game back headless\n"
           "  bot                  play a level K times headless with a bot; prints the win rate,\n"
           "                       the average moves left on a win, the average score and frames/s\n"
           "\n"
           "Keys: Escape is the back key; 0 and 1 are debug keys in a level.\n";
}

}  // namespace app
