#include "results/OpponentList.h"

#include "season/Cp1252.h"

#include <algorithm>

namespace {

// Names sort by the codes they are stored with in the team file; two texts that only differ in
// characters the file cannot hold still need a fixed order, so the text itself decides then.
struct SortKey
{
    QByteArray codes;
    QString text;
};

bool Less(const SortKey &a, const SortKey &b)
{
    if (a.codes != b.codes)
        return a.codes < b.codes;
    return a.text < b.text;
}

} // namespace

bool IsBlankOpponent(const QString &name)
{
    static const QString EmptyField(18, u' ');
    return name.isEmpty() || name == EmptyField;
}

QString WithoutTrailingSpaces(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

int BuildOpponentChoice(const Season &season, OpponentChoice &choice)
{
    const int games = std::clamp<int>(season.NumGames, 0, Season::Capacity - 1);
    choice.ChosenOpponentIndex = 1;
    choice.ChosenOpponent.clear();
    choice.OpponentCount = 0;
    choice.OpponentNames.assign(std::size_t(games) + 1, QString());
    choice.OpponentOrder.assign(std::size_t(games) + 2, 0);
    choice.OpponentOrder[1] = 1;

    // Each name is inserted into the sorted order as it is met.
    std::vector<SortKey> keys(std::size_t(games) + 1);
    auto &order = choice.OpponentOrder;
    for (int i = 1; i <= games; ++i) {
        const QString &name = season.Opponent[i];
        if (IsBlankOpponent(name))
            continue;
        const int n = ++choice.OpponentCount;
        choice.OpponentNames[n] = name;
        keys[n] = {EncodeCp1252(name), name};
        if (n == 1) {
            order[1] = 1;
        } else if (Less(keys[n], keys[order[n - 1]])) {
            int j = 1;
            while (Less(keys[order[j]], keys[n]))
                ++j;
            for (int k = n - 1; k >= j; --k)
                order[k + 1] = order[k];
            order[j] = n;
        } else {
            order[n] = n;
        }
    }
    if (choice.OpponentCount == 0)
        return 0;

    // Then each name is kept once: equal names lie next to each other in the sorted order.
    int kept = 1;
    for (int k = 2; k <= choice.OpponentCount; ++k) {
        if (choice.OpponentNames[order[k]] != choice.OpponentNames[order[kept]])
            order[++kept] = order[k];
    }
    choice.OpponentCount = kept;
    return kept;
}

QStringList OpponentListNames(const OpponentChoice &choice)
{
    QStringList names;
    for (int k = 1; k <= choice.OpponentCount; ++k)
        names << choice.OpponentNames[choice.OpponentOrder[k]];
    return names;
}

QString OpponentAt(const OpponentChoice &choice, int position)
{
    if (position < 1 || position > choice.OpponentCount)
        return {};
    return choice.OpponentNames[choice.OpponentOrder[position]];
}

std::optional<NothingToShow> OpponentsRefusal(const OpponentChoice &choice)
{
    if (choice.OpponentCount > 0)
        return std::nullopt;
    return NothingToShow {QStringLiteral("No opponents found."), QStringLiteral("No results possible.")};
}
