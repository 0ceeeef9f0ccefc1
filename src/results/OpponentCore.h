#pragma once

#include "draw/Canvas.h"
#include "draw/PrinterPage.h"
#include "season/Season.h"

#include <array>
#include <cstdint>
#include <vector>
#include <QString>
#include <QStringList>

// The opponent list of one Opponents command. Vectors are indexed from 1 (slot 0 unused).
struct OpponentChoice
{
    std::vector<QString> OpponentNames; // non-blank names in game order, duplicates included
    std::vector<int> OpponentOrder; // indices into OpponentNames: sorted, then one per name
    int OpponentCount = 0;
    int ChosenOpponentIndex = 1; // 1-based list position; kept while going back and forth
    QString ChosenOpponent; // exactly as stored in the game rows
};

// The results against the chosen opponent.
struct OpponentResults
{
    static constexpr int MaxEntries = 40;
    static constexpr int OppWindowRows = 11;

    std::int16_t OppGameCount = 0;
    std::array<std::int16_t, MaxEntries + 1> OppGameNo {};
    std::array<std::int16_t, MaxEntries + 1> OppGameResult {}; // -1 none, 0 loss, 1 win, 2 equal
    std::int16_t OppPlayed = 0;
    std::int16_t OppHomeGames = 0, OppHomeWins = 0, OppHomeTies = 0;
    std::int16_t OppAwayGames = 0, OppAwayWins = 0, OppAwayTies = 0;
    // Sums of up to 200 scores do not fit 16 bits.
    int OppTeamPoints = 0, OppOppPoints = 0;
    double OppTeamAverage = 0.0, OppOppAverage = 0.0;
    int OppListTop = 1, OppListBottom = 0;
    int OppDrawnTop = 0, OppDrawnBottom = 0;

    // V: the rows the game window shows.
    int windowRows() const { return OppGameCount < OppWindowRows ? OppGameCount : OppWindowRows; }
};

// Empty, or exactly the 18 spaces of an untouched opponent field.
bool IsBlankOpponent(const QString &name);
QString WithoutTrailingSpaces(const QString &text);

// StartOpponentChoice steps 1, 2 and 4: the sorted list of distinct non-blank opponents.
// Returns OpponentCount; 0 means there is nothing to choose.
int BuildOpponentChoice(const Season &season, OpponentChoice &choice);
// The names in list order, as the list box shows them.
QStringList OpponentListNames(const OpponentChoice &choice);
// The name at a 1-based list position.
QString OpponentAt(const OpponentChoice &choice, int position);

// ShowOpponentResults step 3 and the averages; the window starts at entry 1.
void ComputeOpponentResults(const Season &season, const QString &chosenOpponent, OpponentResults &results);
// " 3 Scheduled Games with Tigers": the results title of the opponent screen and printout.
QString OpponentResultsTitle(const OpponentResults &results, const QString &chosenOpponent);
// ScrollOpponentGames without the drawing: the window always shows 11 consecutive entries.
void SetOpponentWindowTop(OpponentResults &results, int value);

// Screen 8.
void DrawOpponentChoice(Canvas &canvas);
// Screen 9, the whole of it: panel, title (also stored in `resultsTitle`), summary, game rows.
void DrawOpponentResults(Canvas &canvas,
                         const Season &season,
                         OpponentResults &results,
                         const QString &chosenOpponent,
                         QString &resultsTitle,
                         double baseFontSize);
// The game window rows; nothing is drawn when the rows shown have not changed.
void DrawOpponentGameRows(Canvas &canvas, const Season &season, OpponentResults &results, double baseFontSize);
// The canvas rectangle the game window rows cover.
CanvasArea OpponentGameWindowArea(const OpponentResults &results);

// The whole opponent printout: header, title, every listed game, the summary, the ending.
// False when the device failed.
bool PrintOpponentResults(PrinterPage &page,
                          const Season &season,
                          const QString &fileTitle,
                          const OpponentResults &results,
                          const QString &resultsTitle);
