#include "season/Season.h"

Season::Season()
{
    TeamScore.fill(NoScore);
    OppScore.fill(NoScore);
}

void Season::clearRow(int g)
{
    GameDate[g].clear();
    Opponent[g].clear();
    HomeAway[g] = HomeAwayCode::Blank;
    TeamScore[g] = NoScore;
    OppScore[g] = NoScore;
    GameNote[g].clear();
}

void Season::copyRow(int to, int from)
{
    GameDate[to] = GameDate[from];
    Opponent[to] = Opponent[from];
    HomeAway[to] = HomeAway[from];
    TeamScore[to] = TeamScore[from];
    OppScore[to] = OppScore[from];
    GameNote[to] = GameNote[from];
}

void Season::FindLastPlayedGame()
{
    int g = NumGames;
    while (g > 0 && (TeamScore[g] < 0 || OppScore[g] < 0))
        --g;
    LastResultGame = static_cast<std::int16_t>(g);
}

void Season::makeNew()
{
    NumGames = 1;
    LastResultGame = 0;
    clearRow(1);
}

const QString &HomeAwayText(int code)
{
    static const QString texts[3] = {QStringLiteral("    "), QStringLiteral("Away"), QStringLiteral("Home")};
    return texts[(code >= 0 && code <= 2) ? code : 0];
}
