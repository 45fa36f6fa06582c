#include "tool/EditCommand.h"

#include <charconv>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "app/Project.h"
#include "platform/Shell.h"
#include "text/Sjis.h"

namespace {

using cAction = std::function<void()>;

// Tells the real free memory (the undo history weighs its steps with it) and
// keeps every message shown.
class cEditShell : public platform::cHeadlessShell {
public:
    std::uint64_t FreePhysicalMemory() override { return platform::SystemFreeMemory(); }
};

// The first word is the command, so reading starts at index 1. A reader that fails may already
// have taken its word, so a line is not read again in another way after a failure.
struct cLine {
    std::vector<std::string> words;
    std::size_t next = 1;  // the word to read next

    bool Done() const { return next == words.size(); }
    bool Word(std::string& out) {
        if (next >= words.size()) return false;
        out = words[next++];
        return true;
    }
    bool Int(int& out) {
        std::string word;
        if (!Word(word)) return false;
        // The whole word must be a number: 12x stops at the x and is refused, as are +3, because
        // from_chars takes no plus sign, and values too large for an int.
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
        return ec == std::errc() && end == word.data() + word.size();
    }
    // An optional trailing "shift".
    bool Shift(bool& shift) {
        // The flag tells whether the word was there, and the result whether the line ends after
        // it. A misspelt word therefore fails the line instead of being dropped.
        shift = next < words.size() && words[next] == "shift";
        if (shift) ++next;
        return Done();
    }
};

// The position doubles as the value handed to the editing state, and -1 means the word is not in
// the list.
int IndexOf(const std::vector<std::string>& names, const std::string& word) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == word) return static_cast<int>(i);
    }
    return -1;
}

// Asked for when an action runs, not when its line is parsed, so it reflects what earlier actions
// have done.
cEditTarget Target() { return g_Project.EditTarget(); }
cEdEditState& State() { return g_Project.m_EditState; }

void PointAt(ePointer event, int x, int y, bool shift) {
    cEditTarget target = Target();
    State().PointerAtCell(target, event, x, y, shift);
}

void TakeBrush(ePaletteKind palette, int entry) {
    const cEditTarget target = Target();
    // The same entry number means a block, a character or an item depending on the layer at run
    // time: after "layer charas", "brush common 3" takes character entry 3.
    switch (State().Layer()) {
        case kPaletteBlocks:
            State().TakeBrush<cEdBlock>(target, palette, entry);
            break;
        case kPaletteCharas:
            State().TakeBrush<cEdChara>(target, palette, entry);
            break;
        default:
            State().TakeBrush<cEdItem>(target, palette, entry);
            break;
    }
}

// The buttons are the editing state's to follow, so a move is a move whichever is held.
std::optional<ePointer> PointerCommand(const std::string& command) {
    static const std::pair<const char*, ePointer> kCommands[] = {
        {"down", ePointer::kLeftDown},   {"move", ePointer::kMove},  {"up", ePointer::kLeftUp},
        {"rdown", ePointer::kRightDown}, {"rmove", ePointer::kMove}, {"rup", ePointer::kRightUp},
    };
    for (const auto& [name, event] : kCommands) {
        if (command == name) return event;
    }
    return std::nullopt;
}

// The action of one line, or nothing with `error` set.
std::optional<cAction> Parse(cLine& line, cEditShell& shell, std::string& error) {
    // A word's place in its list becomes the layer, tool or enum value, so these lists must keep
    // the order of the values they stand for: "rect" is passed on as tool 2.
    static const std::vector<std::string> kLayers{"blocks", "charas", "items"};
    static const std::vector<std::string> kTools{"pen", "line", "rect", "fill"};
    static const std::vector<std::string> kPalettes{"common", "stage"};
    static const std::vector<std::string> kClears{"all", "blocks", "charas", "items"};
    static const std::vector<std::string> kKeys{"Space", "D", "Q", "R"};
    // The caller skips lines without words, so there is a first word. This refers into the line,
    // which is gone by the time the action runs, so no action may capture it.
    const std::string& command = line.words[0];
    std::string word;
    int a = 0, b = 0;
    bool shift = false;

    if (command == "layer") {
        // The tests run left to right, so the word is read before it is looked up. A branch that
        // fails sets its error and drops to the empty result at the end.
        if (line.Word(word) && line.Done() && (a = IndexOf(kLayers, word)) >= 0) return [a] { State().SetLayer(a); };
        error = "layer takes blocks, charas or items";
    } else if (command == "tool") {
        if (line.Word(word) && line.Done() && (a = IndexOf(kTools, word)) >= 0) return [a] { State().SetTool(a); };
        error = "tool takes pen, line, rect or fill";
    } else if (command == "brush") {
        if (line.Word(word) && (a = IndexOf(kPalettes, word)) >= 0 && line.Int(b) && b >= 0 && line.Done()) {
            return [a, b] { TakeBrush(static_cast<ePaletteKind>(a), b); };
        }
        error = "brush takes common or stage and an entry number";
    } else if (const std::optional<ePointer> event = PointerCommand(command)) {
        if (line.Int(a) && line.Int(b) && line.Shift(shift)) {
            return [event = *event, a, b, shift] { PointAt(event, a, b, shift); };
        }
        error = command + " takes X Y and an optional shift";
    } else if (command == "key") {
        if (line.Word(word) && (a = IndexOf(kKeys, word)) >= 0 && line.Shift(shift)) {
            return [a, shift] {
                cEditTarget target = Target();
                State().Key(target, static_cast<eEditKey>(a), shift);
            };
        }
        error = "key takes D, Q, R or Space and an optional shift";
    } else if (command == "undo" || command == "redo") {
        if (line.Done()) {
            // The comparison is made now and only its result is captured.
            return [undo = command == "undo"] {
                cEditTarget target = Target();
                undo ? State().Undo(target) : State().Redo(target);
            };
        }
        error = command + " takes nothing";
    } else if (command == "clear") {
        if (line.Word(word) && line.Done() && (a = IndexOf(kClears, word)) >= 0) {
            return [a, &shell] {
                // The answer is queued just before Clear asks, so that each clear command brings
                // its own yes. The shell is held by reference and must outlive the action.
                shell.m_Answers.push_back(platform::eAnswer::kYes);
                cEditTarget target = Target();
                State().Clear(target, static_cast<eClearCommand>(a));
            };
        }
        error = "clear takes all, blocks, charas or items";
    } else if (command == "undocount") {
        if (line.Int(a) && a >= 0 && a <= kMaxUndoCount && line.Done()) {
            return [a] {
                cEditTarget target = Target();
                State().ChangeUndoCount(target, a);
            };
        }
        error = "undocount takes a number from 0 to 9";
    } else {
        error = "unknown command '" + command + "'";
    }
    return std::nullopt;
}

}  // namespace

std::string RunEditCommands(std::istream& in, std::string& notes) {
    cEditShell shell;
    std::vector<cAction> actions;
    std::string text;
    // Blank and comment lines are counted too, so the number in an error matches the script as an
    // editor shows it.
    for (int number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        cLine line;
        std::istringstream words(text);
        for (std::string word; words >> word;) line.words.push_back(word);
        if (line.words.empty() || line.words[0].starts_with('#')) continue;
        std::string error;
        auto action = Parse(line, shell, error);
        // Nothing has run yet at this point, so returning here needs no undoing.
        if (!action) return "line " + std::to_string(number) + ": " + error;
        actions.push_back(std::move(*action));
    }
    {
        // The inner block bounds the life of `installed`, which has to span all the actions.
        const platform::cInstalled<platform::cShell> installed(shell);
        for (const cAction& action : actions) action();
    }
    for (const platform::cShownMessage& shown : shell.m_Shown) {
        // The clear confirmation is answered by the script itself and is no news to the user. It
        // is known by its caption, so this text must stay equal to the one the clear command
        // shows.
        if (shown.caption != text::Sjis("データクリアの確認")) notes += text::SjisToUtf8(shown.text) + "\n";
    }
    // An empty result means that the script was accepted and run; messages shown on the way are
    // told only through the notes.
    return {};
}
