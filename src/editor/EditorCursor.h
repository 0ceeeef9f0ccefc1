#pragma once

#include "season/Season.h"

#include <optional>
#include <QChar>
#include <QString>

// Where the editor's cursor stands and what the last refresh drew.
struct EditorState
{
    int EditField = 1; // 1 Date, 2 Opponent, 3 H/A, 4 Us, 5 Them, 6 Note
    int EditGame = 1;
    int EditRow = 1; // 1..12, always EditGame - EditPageTop + 1 after a refresh
    int EditPageTop = 1;
    int EditPageBottom = 1;
    int PrevEditRow = 1;
    int PrevEditField = 1;
    int DrawnTopGame = 0; // 0 forces the rows to be drawn in full
    bool EditSuspend = false;
    bool StayOnField = false;
};

namespace EditorField {
inline constexpr int Date = 1;
inline constexpr int Opponent = 2;
inline constexpr int HomeAway = 3;
inline constexpr int Us = 4;
inline constexpr int Them = 5;
inline constexpr int Note = 6;
} // namespace EditorField

inline constexpr int EditPageRows = 12;
inline constexpr int OpponentLength = 18;

// The cursor on entering: field 1 of the game after the last one with a result, that game on
// the last row once it is past row 11, and the running record recomputed.
void StartEditing(EditorState &ed, Season &season);

// The page around the scroll value `game`, keeping the current game on EditRow where the ends
// of the season allow.
void PlacePage(EditorState &ed, int game, int numGames);

// The running-record step of game g from game g - 1; returns the result letter, or a null
// QChar when the game has no result.
QChar RecordStep(Season &season, int g);
// Every game's running record, in order, without drawing.
void RecalcRecords(Season &season);
// "W-L" or "W-L-T" numbers of game g as shown and printed: "3-1" or "3-1-0".
QString RecordText(const Season &season, int g);

// The text an edit box shows for field `field` of game g.
QString EditBoxText(const Season &season, int field, int g);

// Whether a typed character may go into the box of `field` (not for the H/A field, which
// takes no typing). Backspace counts as a character here.
bool FieldAcceptsChar(int field, QChar c);
// Whether a text box keeps the character: one a team file text can hold, neither the double
// quote nor a control character (line breaks and tabs among them).
bool IsStorableTextChar(QChar c);
// Drops the characters IsStorableTextChar refuses, as a paste would otherwise bring them in.
QString StorableText(const QString &text);
// A score box's text as stored: -1 for a blank text, else the value of the digits at its start
// (after any leading spaces, 0 when there are none), at most 999.
std::int16_t ScoreFromText(const QString &text);
// The home/away code after Space: blank -> Away -> Home -> Away ...
std::int16_t ToggledHomeAway(int code);

// What a commit of the box text `text` into field `field` of game g did.
struct CommitOutcome
{
    std::optional<QString> boxText; // the box's new text, when it changes
    bool stayOnField = false; // the previous game's value was copied
};
CommitOutcome CommitField(Season &season, int field, int g, const QString &text);

// A blank game before `game`, the games from it on one lower. False at 200 games.
bool InsertGame(Season &season, int game);
// Removes `game`, the later games one higher, a blank game at the old end. False at 1 game.
bool DeleteGame(Season &season, int game);

// Widths of the sample texts that size the date, H/A and score cells, in canvas units.
struct SampleWidths
{
    double date = 0; // "00/00/00"
    double home = 0; // "Home"
    double score = 0; // "000"
};

// The field under canvas x on a row, by the mouse ranges (both ends included, first match
// wins); nullopt between fields, on the game number and on the W-L column.
std::optional<int> FieldAtX(double x, const SampleWidths &widths);
// The screen row under canvas y, or nullopt above the rows or below the last game shown.
std::optional<int> RowAtY(double y, const EditorState &ed);
