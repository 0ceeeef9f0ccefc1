// Any bytes given to the team file reader: a refusal must say why, and a season it accepts
// must be within the model's limits and survive a save and a reopen unchanged.
#include "FuzzCheck.h"
#include "season/TeamFile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool SameRow(const Season &a, const Season &b, int g)
{
    return a.GameDate[g] == b.GameDate[g] && a.Opponent[g] == b.Opponent[g] && a.HomeAway[g] == b.HomeAway[g]
            && a.TeamScore[g] == b.TeamScore[g] && a.OppScore[g] == b.OppScore[g] && a.GameNote[g] == b.GameNote[g];
}

bool SameSeason(const Season &a, const Season &b)
{
    if (a.NumGames != b.NumGames || a.TrackTies != b.TrackTies || a.LastResultGame != b.LastResultGame)
        return false;
    for (int g = 0; g < Season::Capacity; ++g)
        if (!SameRow(a, b, g))
            return false;
    return true;
}

void CheckAccepted(const Season &s)
{
    static const Season blank;
    FUZZ_CHECK(s.NumGames >= 1 && s.NumGames <= Season::MaxGames);
    FUZZ_CHECK(s.TrackTies == 0 || s.TrackTies == 1);
    FUZZ_CHECK(s.LastResultGame >= 0 && s.LastResultGame <= s.NumGames);
    for (int g = 1; g <= s.NumGames; ++g) {
        FUZZ_CHECK(s.HomeAway[g] >= 0 && s.HomeAway[g] <= 2);
        FUZZ_CHECK(s.TeamScore[g] >= -1 && s.TeamScore[g] <= 999);
        FUZZ_CHECK(s.OppScore[g] >= -1 && s.OppScore[g] <= 999);
        for (const QString *text : {&s.GameDate[g], &s.Opponent[g], &s.GameNote[g]}) {
            // What the writer could not put back between quotes must never be accepted.
            FUZZ_CHECK(!text->contains(u'"'));
            FUZZ_CHECK(!text->contains(u'\r') && !text->contains(u'\n'));
            FUZZ_CHECK(text->size() <= MaxTeamFileText);
        }
    }
    // The sentinel row and every row the file did not hold stay blank: nothing is stored
    // beyond the season, and nothing beyond row 201.
    FUZZ_CHECK(SameRow(s, blank, 0));
    for (int g = s.NumGames + 1; g < Season::Capacity; ++g)
        FUZZ_CHECK(SameRow(s, blank, g));
    for (int g = 0; g < Season::Capacity; ++g)
        FUZZ_CHECK(s.CumWins[g] == 0 && s.CumLosses[g] == 0 && s.CumTies[g] == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    auto result = ReadTeamFileBytes(bytes);
    if (const auto *error = std::get_if<TeamFileError>(&result)) {
        FUZZ_CHECK(!error->description.isEmpty());
        return 0;
    }
    const Season &season = std::get<Season>(result);
    CheckAccepted(season);
    // The save's own check agrees with the reader: what was read can be saved again.
    FUZZ_CHECK(!CheckSeasonStorable(season).has_value());

    const QByteArray written = WriteTeamFileBytes(season);
    auto again = ReadTeamFileBytes(written);
    FUZZ_CHECK(std::holds_alternative<Season>(again));
    FUZZ_CHECK(SameSeason(season, std::get<Season>(again)));
    FUZZ_CHECK(WriteTeamFileBytes(std::get<Season>(again)) == written);
    return 0;
}
