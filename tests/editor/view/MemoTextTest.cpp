// The output window's text without its widget: lines, caret moves, edits, undo and the
// widths that the widget's scroll range and clicks rest on.
#include <gtest/gtest.h>
#include <QStringList>
#include <string>
#include <vector>
#include "editor/core/view/MemoText.h"
#include "tests/support/MemoPos.h"

using namespace orvan;

namespace {

// 'i' 2 px, 'M' 10 px, a character beyond the BMP 7 px, anything else 5 px.
TMemoAdvances Face() {
    // Fixed advances make every width an exact sum; the test c > 0xffff is on whole code points,
    // so a surrogate pair is measured once, at 7 px.
    return TMemoAdvances([](char32_t c) {
        return c == 'i' ? 2.0 : c == 'M' ? 10.0 : c > 0xffff ? 7.0 : 5.0;
    });
}

// Gathers the lines in order so a whole split can be compared in one check.
QStringList Lines(const TMemoText& t) {
    QStringList lines;
    for (qsizetype i = 0; i < t.LineCount(); ++i) lines << t.Line(i);
    return lines;
}

// The advances are set before the text, so the first measuring already uses Face.
TMemoText Memo(const QString& text) {
    TMemoText t;
    t.SetAdvances(Face());
    t.SetText(text);
    return t;
}

// \r\n counts as one break and a lone \r as one too, so \r\r\n gives two; Text rejoins with \n
// only, and the caret starts at the default position.
TEST(MemoText, TextSplitsAtEveryKindOfLineBreak) {
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b", ""}},
        {"\n\n", {"", "", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"zażółć\ngęślą", {"zażółć", "gęślą"}},
    };
    for (const auto& c : cases) {
        const TMemoText t = Memo(QString::fromUtf8(c.text));
        EXPECT_EQ(Lines(t), c.lines) << c.text;
        EXPECT_EQ(t.Text(), c.lines.join(u'\n')) << c.text;
        EXPECT_EQ(t.Caret(), TMemoPos{}) << c.text;
    }
}

// A break goes after each given string and breaks inside a string split it as well, so two strings
// give three lines and no strings give one empty line.
TEST(MemoText, LinesTakeALineBreakAfterEach) {
    const struct {
        std::vector<std::string> lines;
        QStringList expected;
    } cases[] = {
        {{}, {""}},
        {{"CreateObject a ", "zażółć"}, {"CreateObject a ", "zażółć", ""}},
        {{"a\nb", "c\r\n"}, {"a", "b", "c", "", ""}},
    };
    for (const auto& c : cases) {
        TMemoText t = Memo("old");
        t.Insert(u"x");
        t.SetLines(c.lines);
        EXPECT_EQ(Lines(t), c.expected);
        EXPECT_FALSE(t.CanUndo()); // the new text starts a history of its own
        EXPECT_EQ(t.Caret(), TMemoPos{});
    }
}

// Line widths are 2 + 10 = 12, 4 × 10 = 40 and 7 + 2 = 9; columns count UTF-16 units, so column 2
// of the last line lies after the pair, at x 7.
TEST(MemoText, WidthsFollowTheAdvancesAndEdits) {
    TMemoText t = Memo("iM\nMMMM\n\U0001F600i");
    EXPECT_EQ(t.LineWidth(0), 12);
    EXPECT_EQ(t.LineWidth(1), 40);
    EXPECT_EQ(t.LineWidth(2), 9); // a surrogate pair is one character
    EXPECT_EQ(t.WidestLine(), 40);
    EXPECT_EQ(t.XOf({1, 3}), 30);
    EXPECT_EQ(t.XOf({2, 2}), 7);

    t.SetCaret({1, 0}, false);
    t.SetCaret({1, 4}, true);
    t.RemoveSelection(); // the widest line goes
    EXPECT_EQ(t.WidestLine(), 12);
    t.SetCaret({2, 0}, false);
    t.Insert(u"MMMMMM\nii"); // a new widest line, and a line split
    EXPECT_EQ(t.WidestLine(), 60);
    // The tail of the split holds ii followed by the old pair and i: 2 + 2 + 7 + 2 = 13.
    EXPECT_EQ(t.LineWidth(3), 13);
    // The first undo takes back the insert, the second the removal, and the widest width follows
    // both.
    t.Undo();
    t.Undo();
    EXPECT_EQ(t.Text(), QString::fromUtf8("iM\nMMMM\n\U0001F600i"));
    EXPECT_EQ(t.WidestLine(), 40);
    t.SetAdvances(TMemoAdvances()); // a new face measures everything again
    // With the default advances the widest is 4, the character count of MMMM.
    EXPECT_EQ(t.WidestLine(), 4);
}

TEST(MemoText, ColumnsAndSpansOfX) {
    const TMemoText t = Memo("iMiM"); // boundaries at 0, 2, 12, 14, 24
    const struct {
        double x;
        qsizetype nearest;
    } columns[] = {{-5, 0}, {0.9, 0},  {1, 1},  {6.9, 1}, {7, 2},
                   {13, 3}, {18.9, 3}, {19, 4}, {99, 4}};
    for (const auto& c : columns) EXPECT_EQ(t.ColumnAt(0, c.x), c.nearest) << c.x;
    const struct {
        double left, right;
        qsizetype first;
        double firstX;
        qsizetype end;
    } spans[] = {{0, 24, 0, 0, 4},   {2, 12, 1, 2, 2},   {11.5, 12.5, 1, 2, 3},
                 {3, 3, 1, 2, 2},    {24, 30, 4, 24, 4}, {13, 13.5, 2, 12, 3},
                 {20, 99, 3, 14, 4}, {-10, 1, 0, 0, 1}};
    // Span gives the first column whose character holds left, its x, and one past the character
    // holding right; an x on a boundary belongs to the character after it, so 2 to 12 covers
    // column 1 only, and a left past the end gives an empty span at 4.
    for (const auto& s : spans) {
        const TMemoSpan span = t.Span(0, s.left, s.right);
        EXPECT_EQ(span.First, s.first) << s.left;
        EXPECT_EQ(span.FirstX, s.firstX) << s.left;
        EXPECT_EQ(span.End, s.end) << s.left;
    }
}

TEST(MemoText, MovesOfTheCaret) {
    const QString text =
        QString::fromUtf8("CreateObject pos=12.50;-3.00 \nMM  ąę_1\n\nend\U0001F600");
    // A word step runs over one run of letters, digits and '_', of punctuation, or of spaces;
    // right it also takes the spaces after a word (0 to 13), = is a step of its own, and a step at
    // a line's end crosses the break. Up on the first line goes to its start, Down on the last to
    // its end.
    const struct {
        TMemoPos from;
        TMemoMove move;
        TMemoPos to;
    } cases[] = {
        {{0, 0}, TMemoMove::Left, {0, 0}},
        {{1, 0}, TMemoMove::Left, {0, 29}},
        {{0, 29}, TMemoMove::Right, {1, 0}},
        {{3, 3}, TMemoMove::Right, {3, 5}}, // over both halves of a pair
        {{3, 5}, TMemoMove::Left, {3, 3}},
        {{3, 5}, TMemoMove::Right, {3, 5}},
        {{0, 0}, TMemoMove::WordRight, {0, 13}},
        {{0, 13}, TMemoMove::WordRight, {0, 16}},
        {{0, 16}, TMemoMove::WordRight, {0, 17}},
        {{0, 17}, TMemoMove::WordRight, {0, 19}},
        {{0, 29}, TMemoMove::WordRight, {1, 0}},
        {{1, 2}, TMemoMove::WordRight, {1, 4}},
        {{1, 4}, TMemoMove::WordRight, {1, 8}}, // Polish letters, '_' and digits are one word
        {{0, 13}, TMemoMove::WordLeft, {0, 0}},
        {{0, 28}, TMemoMove::WordLeft, {0, 26}},
        {{1, 4}, TMemoMove::WordLeft, {1, 0}},
        {{1, 0}, TMemoMove::WordLeft, {0, 29}},
        {{1, 5}, TMemoMove::LineStart, {1, 0}},
        {{1, 5}, TMemoMove::LineEnd, {1, 8}},
        {{1, 5}, TMemoMove::DocStart, {0, 0}},
        {{1, 5}, TMemoMove::DocEnd, {3, 5}},
        {{0, 5}, TMemoMove::Up, {0, 0}},
        {{3, 1}, TMemoMove::Down, {3, 5}},
        {{2, 0}, TMemoMove::Up, {1, 0}},
        {{1, 8}, TMemoMove::Down, {2, 0}},
    };
    for (const auto& c : cases) {
        TMemoText t = Memo(text);
        t.SetCaret(c.from, false);
        t.Move(c.move, false);
        EXPECT_EQ(t.Caret(), c.to) << c.from.Line << ":" << c.from.Col << " " << int(c.move);
        EXPECT_FALSE(t.HasSelection());
        t.SetCaret(c.from, false);
        t.Move(c.move, true);
        EXPECT_EQ(t.Anchor(), c.from); // Shift keeps the anchor
        EXPECT_EQ(t.Caret(), c.to);
    }
}

// Up and Down keep to the x they started from across short and proportional lines;
// a page moves as many lines at once.
TEST(MemoText, VerticalMovesKeepTheirX) {
    // M is 10 px and i is 2, so column 3 of MMMMM sits at x 30, matched by column 15 of the i
    // line; the empty line and the single M put the caret at their ends, and x 30 is picked back
    // up after them.
    TMemoText t = Memo("MMMMM\niiiiiiiiiiiiiiiiiiii\n\nMMMMM\nM\nMMMMM");
    t.SetCaret({0, 3}, false); // x 30
    const TMemoPos down[] = {{1, 15}, {2, 0}, {3, 3}, {4, 1}, {5, 3}, {5, 5}};
    for (const TMemoPos& p : down) {
        t.Move(TMemoMove::Down, false);
        EXPECT_EQ(t.Caret(), p) << p.Line;
    }
    t.Move(TMemoMove::Up, false); // back from the end of the last line: x still 30
    EXPECT_EQ(t.Caret(), (TMemoPos{4, 1}));
    t.Move(TMemoMove::PageUp, false, 3);
    EXPECT_EQ(t.Caret(), (TMemoPos{1, 15}));
    t.Move(TMemoMove::PageUp, true, 3);
    EXPECT_EQ(t.Caret(), (TMemoPos{0, 0}));
    EXPECT_EQ(t.Anchor(), (TMemoPos{1, 15}));
    t.Move(TMemoMove::PageDown, false, 3);
    EXPECT_EQ(t.Caret(), (TMemoPos{3, 3}));
    t.Move(TMemoMove::Left, false); // a move across forgets the x
    t.Move(TMemoMove::Up, false);
    EXPECT_EQ(t.Caret(), (TMemoPos{2, 0}));
    t.Move(TMemoMove::Up, false); // x 20 now
    EXPECT_EQ(t.Caret(), (TMemoPos{1, 10}));
}

// With the anchor at 5 and the caret at 2, Left goes to the selection's start and Right to its
// end, whichever side the caret was on, with no further character moved.
TEST(MemoText, ArrowsCollapseASelectionToItsEnd) {
    TMemoText t = Memo("abc def");
    const struct {
        TMemoMove move;
        TMemoPos to;
    } cases[] = {{TMemoMove::Left, {0, 2}}, {TMemoMove::Right, {0, 5}}};
    for (const auto& c : cases) {
        t.SetCaret({0, 5}, false);
        t.SetCaret({0, 2}, true);
        t.Move(c.move, false);
        EXPECT_EQ(t.Caret(), c.to);
        EXPECT_FALSE(t.HasSelection());
    }
}

// A word here is a run of one class: the letters of CreateObject, a single space, =, the 00 after
// the dot, two spaces; at a line's end the run before the position is taken, and an empty line
// selects nothing.
TEST(MemoText, SelectionsAndTheirText) {
    TMemoText t = Memo("CreateObject pos=1.00;2.00\nsecond  line\n");
    const struct {
        TMemoPos at;
        const char* word;
    } words[] = {{{0, 3}, "CreateObject"}, {{0, 12}, " "},    {{0, 16}, "="}, {{0, 19}, "00"},
                 {{1, 7}, "  "},           {{1, 12}, "line"}, {{2, 0}, ""}};
    for (const auto& w : words) {
        t.SelectWordAt(w.at);
        EXPECT_EQ(t.SelectedText(), QString::fromUtf8(w.word)) << w.word;
    }
    t.SelectAll();
    EXPECT_EQ(t.SelectedText(), t.Text());
    // SelectAll ends at the start of the empty line after the final break.
    EXPECT_EQ(t.SelectionEnd(), (TMemoPos{2, 0}));
    t.SetCaret({1, 3}, false);
    t.SetCaret({0, 22}, true); // backwards over a line end
    // The selected text reads in document order whichever end the caret is on.
    EXPECT_EQ(t.SelectedText(), "2.00\nsec");
    t.SetCaret({9, 99}, false); // out of the text: its end
    EXPECT_EQ(t.Caret(), (TMemoPos{2, 0}));
}

// Which edit a case applies.
enum Op { Ins, Fwd, Back };

// An insert replaces the selection and turns \r\n into \n; with a selection either delete removes
// only it, without one a delete at a line's edge joins the lines and one at the text's edges
// changes nothing, and a surrogate pair goes in one delete. The caret ends after inserted text or
// at the start of what was removed.
TEST(MemoText, EditsReplaceTheSelectionAndJoinLines) {
    const struct {
        const char* text;
        TMemoPos anchor, caret;
        Op op;
        const char* inserted;
        const char* result;
        TMemoPos after;
    } cases[] = {
        {"abc", {0, 1}, {0, 1}, Ins, "X", "aXbc", {0, 2}},
        {"abc", {0, 1}, {0, 1}, Ins, "1\n2\r\n3", "a1\n2\n3bc", {2, 1}},
        {"abc\ndef", {0, 1}, {1, 2}, Ins, "ą", "aąf", {0, 2}},
        {"abc\ndef", {1, 2}, {0, 1}, Ins, "\n", "a\nf", {1, 0}},
        {"abc\ndef\nghi", {0, 3}, {2, 0}, Ins, "", "abcghi", {0, 3}},
        {"abc\ndef", {0, 3}, {0, 3}, Ins, "", "abc\ndef", {0, 3}},
        {"abc\ndef", {0, 3}, {0, 3}, Fwd, "", "abcdef", {0, 3}},
        {"abc\ndef", {1, 0}, {1, 0}, Back, "", "abcdef", {0, 3}},
        {"abc", {0, 0}, {0, 0}, Back, "", "abc", {0, 0}},
        {"abc", {0, 3}, {0, 3}, Fwd, "", "abc", {0, 3}},
        {"a\U0001F600b", {0, 3}, {0, 3}, Back, "", "ab", {0, 1}},
        {"a\U0001F600b", {0, 1}, {0, 1}, Fwd, "", "ab", {0, 1}},
        {"abcd", {0, 1}, {0, 3}, Fwd, "", "ad", {0, 1}},
        {"abcd", {0, 3}, {0, 1}, Back, "", "ad", {0, 1}},
    };
    for (const auto& c : cases) {
        TMemoText t = Memo(QString::fromUtf8(c.text));
        t.SetCaret(c.anchor, false);
        t.SetCaret(c.caret, true);
        if (c.op == Ins) t.Insert(QString::fromUtf8(c.inserted));
        if (c.op == Fwd) t.DeleteForward();
        if (c.op == Back) t.DeleteBackward();
        EXPECT_EQ(t.Text(), QString::fromUtf8(c.result)) << c.text << " " << c.inserted;
        EXPECT_EQ(t.Caret(), c.after) << c.text << " " << c.inserted;
        EXPECT_FALSE(t.HasSelection());
        // The widest width tracked through the edit must equal a fresh measure of the result.
        EXPECT_EQ(t.WidestLine(), Memo(t.Text()).WidestLine()) << c.result;
    }
}

// Insert with true merges consecutive typing into one step, while a plain insert or typing at
// another place starts a new one; undoing all four steps puts the caret back where the typing
// began.
TEST(MemoText, UndoStepsBackAndRedoForward) {
    TMemoText t = Memo("abc\ndef");
    EXPECT_FALSE(t.Undo());
    t.SetCaret({0, 3}, false);
    for (const char16_t* c : {u"x", u"y", u"z"}) t.Insert(c, true); // typing: one step
    t.Insert(u"\n");
    t.SetCaret({1, 0}, false);
    t.SetCaret({2, 2}, true);
    t.DeleteForward();
    t.SetCaret({0, 0}, false);
    t.Insert(u"q", true); // typing elsewhere: a step of its own
    const QStringList states = {"abc\ndef", "abcxyz\ndef", "abcxyz\n\ndef", "abcxyz\nf",
                                "qabcxyz\nf"};
    EXPECT_EQ(t.Text(), states[4]);
    for (int i = 3; i >= 0; --i) {
        ASSERT_TRUE(t.Undo());
        EXPECT_EQ(t.Text(), states[i]);
    }
    EXPECT_FALSE(t.CanUndo());
    EXPECT_EQ(t.Caret(), (TMemoPos{0, 3}));
    ASSERT_TRUE(t.Redo());
    ASSERT_TRUE(t.Redo());
    ASSERT_TRUE(t.Redo());
    // The deleted selection comes back selected.
    ASSERT_TRUE(t.Undo());
    EXPECT_EQ(t.SelectedText(), "\nde");
    ASSERT_TRUE(t.Redo());
    EXPECT_EQ(t.Text(), states[3]);
    // Redoing the delete leaves the caret at the start of the removed range.
    EXPECT_EQ(t.Caret(), (TMemoPos{1, 0}));
    t.Insert(u"!"); // a new edit forgets what could be redone
    EXPECT_FALSE(t.CanRedo());
    EXPECT_FALSE(t.Redo());
    EXPECT_EQ(t.Text(), "abcxyz\n!f");
}

} // namespace
