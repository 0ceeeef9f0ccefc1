#pragma once

#include <QStringList>

// The summary printouts of SeasonWithoutTies (file LIONS) and SeasonWithTies (never saved),
// line by line as the printer receives them.
inline QStringList ExpectedPrintoutWithoutTies()
{
    const QString M(15, u' ');
    return {
            QString(),
            QString(),
            QString(),
            M + "Scorewell Team Results",
            M + "File: LIONS",
            QString(),
            M + "             RESULTS AFTER 22 OF 25 GAMES:",
            QString(),
            M + "       Overall: Won 15 Lost 7  (0.682)",
            M + "       Home:    Won 8 Lost 3  (0.727)",
            M + "       Away:    Won 7 Lost 4  (0.636)",
            QString(),
            M + "       Predicted: Won 17 Lost 8 (0.682)",
            QString(),
            M + "        Last  5: Won 3 Lost 2  (0.600)",
            M + "        Last 10: Won 7 Lost 3  (0.700)",
            M + "        Last 20: Won 14 Lost 6  (0.700)",
            QString(),
            M + "   Current Streak: Lost 1 (Home W1 Away L1)",
            M + "   Longest Streak: Won  4 (Home W4 Away W5)",
            M + "                   Lost 1 (Home L1 Away L2)",
            QString(),
            M + "    Team Scoring:     Ave 3.6 Hi 8 Lo 0",
            M + "    Opponent Scoring: Ave 2.6 Hi 7 Lo 0",
    };
}

inline QStringList ExpectedPrintoutWithTies()
{
    const QString M(15, u' ');
    return {
            QString(),
            QString(),
            QString(),
            M + "Scorewell Team Results",
            M + "File: NEW",
            QString(),
            M + "             RESULTS AFTER 8 OF 12 GAMES:",
            QString(),
            M + "   Overall: Won 3 Lost 2 Tied 3  (0.375)",
            M + "   Home:    Won 0 Lost 2 Tied 2  (0.000)",
            M + "   Away:    Won 3 Lost 0 Tied 1  (0.750)",
            QString(),
            // 12 x 75 / 200 = 4.5 wins and 12 x 75 / 200 = 4.5 ties, both rounded up.
            M + "   Predicted: Won 5 Lost 2 Tied 5  (0.375)",
            QString(),
            M + "    Last  5: Won 2 Lost 1 Tied 2  (0.400)",
            QString(),
            M + "   Current Streak: Won  2 (Home W1 Away W4)",
            M + "   Longest Streak: Won  2 (Home W1 Away W4)",
            M + "                   Lost 1 (Home L2 Away L0)",
            QString(),
            // 18 / 8 = 2.25 goes up to 2.3.
            M + "    Team Scoring:     Ave 2.3 Hi 5 Lo 0",
            M + "    Opponent Scoring: Ave 1.9 Hi 5 Lo 0",
    };
}
