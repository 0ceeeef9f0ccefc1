#include "results/SummaryFigures.h"

namespace {

double SideRatio(int count, int games)
{
    return games != 0 ? RoundedRatio(count, games, 3) : 0.0;
}

// Home and away weigh equally: (HomeWins / HomeGames + AwayWins / AwayGames) / 2, from the
// counts, so that halves round up even where a double cannot hold them exactly.
double PredictedRatio(const Statistics &s)
{
    const long long b = s.HomeGames != 0 ? s.HomeGames : 1;
    const long long a = s.HomeGames != 0 ? s.HomeWins : 0;
    const long long d = s.AwayGames != 0 ? s.AwayGames : 1;
    const long long c = s.AwayGames != 0 ? s.AwayWins : 0;
    return RoundedRatio(a * d + c * b, 2 * b * d, 3);
}

// A line of `games` games of which `won` were won and `tied` tied.
RecordFigures Record(bool ties, int games, int won, int tied, double fraction)
{
    RecordFigures r;
    r.won = won;
    r.tied = tied;
    r.lost = games - won - (ties ? tied : 0);
    r.fraction = fraction;
    return r;
}

} // namespace

SummaryLayout SummaryLayoutFor(int playedGames)
{
    if (playedGames > 20)
        return {22, 13};
    if (playedGames > 10)
        return {21, 12};
    if (playedGames > 5)
        return {20, 11};
    return {18, 9};
}

double SummaryButtonTop(const SummaryLayout &layout)
{
    return (layout.StreakRowOffset + 7.75) * 14.0;
}

StreakDisplay SummaryStreaks(const Statistics &s)
{
    StreakDisplay d;
    d.CurStreakWord = QStringLiteral("Won ");
    d.CurStreakLength = s.CurWinStreak;
    if (s.CurLossStreak != 0) {
        d.CurStreakWord = QStringLiteral("Lost");
        d.CurStreakLength = -s.CurLossStreak;
    }
    d.HomeStreakLetter = QStringLiteral("W");
    d.HomeStreakLength = s.HomeCurWinStreak;
    if (s.HomeCurLossStreak != 0) {
        d.HomeStreakLetter = QStringLiteral("L");
        d.HomeStreakLength = -s.HomeCurLossStreak;
    }
    d.AwayStreakLetter = QStringLiteral("W");
    d.AwayStreakLength = s.AwayCurWinStreak;
    if (s.AwayCurLossStreak != 0) {
        d.AwayStreakLetter = QStringLiteral("L");
        d.AwayStreakLength = -s.AwayCurLossStreak;
    }
    return d;
}

QString SummaryResultsTitle(const Season &season, const Statistics &stats)
{
    return QStringLiteral("RESULTS AFTER %1 OF %2 GAMES:").arg(stats.PlayedGames).arg(season.NumGames);
}

double RoundedRatio(long long num, long long den, int decimals)
{
    if (den <= 0)
        return 0.0;
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long scaled = (2 * num * scale + den) / (2 * den);
    return double(scaled) / double(scale);
}

SummaryFigures SummaryFiguresFor(const Season &season, const Statistics &s)
{
    SummaryFigures f;
    const int k = s.PlayedGames;
    const bool ties = season.TrackTies == 1;
    f.ResultsTitle = SummaryResultsTitle(season, s);
    f.layout = SummaryLayoutFor(k);
    f.tiesTracked = ties;

    const int wins = s.HomeWins + s.AwayWins;
    const int tied = s.HomeTies + s.AwayTies;
    f.records = {
            Record(ties, k, wins, tied, RoundedRatio(wins, k, 3)),
            Record(ties, s.HomeGames, s.HomeWins, s.HomeTies, SideRatio(s.HomeWins, s.HomeGames)),
            Record(ties, s.AwayGames, s.AwayWins, s.AwayTies, SideRatio(s.AwayWins, s.AwayGames)),
            Record(ties, season.NumGames, s.PredictedWins, s.PredictedTies, PredictedRatio(s)),
            Record(ties, 5, s.Last5Wins, s.Last5Ties, RoundedRatio(s.Last5Pct, 100, 3)),
            Record(ties, 10, s.Last10Wins, s.Last10Ties, RoundedRatio(s.Last10Pct, 100, 3)),
            Record(ties, 20, s.Last20Wins, s.Last20Ties, RoundedRatio(s.Last20Pct, 100, 3)),
    };
    const std::pair<SummaryRecord, int> windows[]
            = {{SummaryRecord::Last5, 5}, {SummaryRecord::Last10, 10}, {SummaryRecord::Last20, 20}};
    for (const auto &[line, window] : windows)
        f.records[static_cast<std::size_t>(line)].shown = k > window;

    f.current = SummaryStreaks(s);
    f.longestWin = {s.LongestWinStreak, s.HomeLongestWin, s.AwayLongestWin};
    f.longestLoss = {s.LongestLossStreak, s.HomeLongestLoss, s.AwayLongestLoss};
    f.team = {RoundedRatio(s.TeamPoints, k, 1), s.TeamHigh, s.TeamLow};
    f.opponent = {RoundedRatio(s.OppPoints, k, 1), s.OppHigh, s.OppLow};
    return f;
}

std::optional<NothingToShow> SummaryRefusal(const Season &season, Statistics &stats)
{
    const QString title = QStringLiteral("No Summary Possible");
    if (season.LastResultGame == 0)
        return NothingToShow {QStringLiteral("No results found."), title};
    if (stats.StatsCurrent == 0)
        ComputeStatistics(season, stats);
    if (stats.PlayedGames == 0)
        return NothingToShow {QStringLiteral("No game results found."), title};
    return std::nullopt;
}
