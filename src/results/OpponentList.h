#pragma once

#include "results/NothingToShow.h"
#include "season/Season.h"

#include <optional>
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

// Empty, or exactly the 18 spaces of an untouched opponent field.
bool IsBlankOpponent(const QString &name);
QString WithoutTrailingSpaces(const QString &text);

// The distinct non-blank opponents of the season, sorted by the codes the team file stores
// them with, and the choice back at the first of them. Returns OpponentCount; 0 means there
// is nothing to choose.
int BuildOpponentChoice(const Season &season, OpponentChoice &choice);
// The names in list order, as the list box shows them.
QStringList OpponentListNames(const OpponentChoice &choice);
// The name at a 1-based list position.
QString OpponentAt(const OpponentChoice &choice, int position);

// Why the Opponents command has nothing to show, if so: no game row names an opponent.
std::optional<NothingToShow> OpponentsRefusal(const OpponentChoice &choice);
