#pragma once

#include <QString>

// The texts of the draw analysis: the two menus, the chart window and the ball data screens.
namespace analysis {

// The menus.
inline const QString MainMenuHeading = QStringLiteral("Main Draw");
inline const QString ThunderballMenuHeading = QStringLiteral("Thunderball Draw");
inline const QString MainMenuTitle = QStringLiteral("Main Draw Analysis");
inline const QString ThunderballMenuTitle = QStringLiteral("Thunderball Draw Analysis");
inline const QString MenuHint = QStringLiteral(
    "Move the pointer over the different screenshots to see a description of it, then click to go to it.");
inline const QString ClickOnAScreen = QStringLiteral("Click on a screen");
inline const QString LoadingText = QStringLiteral("Loading...");

// The second sentence of the descriptions of main thumbnails 1 to 3, and of 4.
inline const QString CountBallTypesSentence =
    QStringLiteral("You have the option to count main balls only, bonus balls only or both main AND bonus balls.");
inline const QString StopCountSentence =
    QStringLiteral("You have the option to stop the count at the first main ball, bonus ball or either found.");

// The chart window.
inline const QString ChartTitleMain = QStringLiteral("Main Draw");
inline const QString ChartTitleThunderball = QStringLiteral("Thunderball Draw");
inline const QString BallTypeCaption = QStringLiteral("Ball type to count");
inline const QString MainBallsOnly = QStringLiteral("Main balls only");
inline const QString BonusBallsOnly = QStringLiteral("Bonus balls only");
inline const QString AllBalls = QStringLiteral("All balls");
inline const QString BackCaption = QStringLiteral("BACK");
inline const QString NoDrawsInDatabase = QStringLiteral("There are no draws in the database.");

// The descriptions of the ball-type charts: a start, the piece of the ball type (main, bonus, all) and an end.
struct ChartDescription {
    QString start;
    QString byBallType[3];
    QString end;
};

inline const ChartDescription BallFrequencyDescription{
    QStringLiteral("This is a bar chart, showing how many times each lottery ball has been drawn "),
    {QStringLiteral("as a main ball, "), QStringLiteral("as a bonus ball, "), QString()},
    QStringLiteral("in the main lottery draw.")};
inline const ChartDescription ColourFrequencyDescription{
    QStringLiteral("This is a bar chart, showing how many times each different colour of lottery ball has been drawn "),
    {QStringLiteral("as a main ball, "), QStringLiteral("as a bonus ball, "), QString()},
    QStringLiteral("in the main lottery draw.")};
inline const ChartDescription OddEvenDescription{
    QStringLiteral("This is a bar chart, showing how many times the "),
    {QStringLiteral("main balls have "), QStringLiteral("bonus ball has "), QStringLiteral("lottery balls have ")},
    QStringLiteral("been either odd, or even, in the main lottery draw.")};
inline const ChartDescription HowLongSinceDescription{
    QStringLiteral("This is a bar chart, showing how many draws have taken place since each ball has been drawn"),
    {QStringLiteral(" as a main ball."), QStringLiteral(" as a bonus ball."), QStringLiteral(".")},
    QString()};

inline const QString MachineDescription =
    QStringLiteral("This is a bar chart, showing how many times each lottery machine has been used for the main draw.");
inline const QString BallSetDescription =
    QStringLiteral("This is a bar chart, showing how many times each set of balls has been used for the main draw.");
inline const QString ThunderMainFrequencyDescription = QStringLiteral(
    "This is a bar chart, showing how many times each main lottery ball has been drawn in the thunderball draw.");
inline const QString ThunderMainHowLongSinceDescription = QStringLiteral(
    "This is a bar chart, showing how many draws have taken place since each ball has been drawn as a main ball in "
    "the thunderball draw.");
inline const QString ThunderballFrequencyDescription = QStringLiteral(
    "This is a bar chart, showing how many times each lottery ball has been drawn as the thunderball, in the "
    "thunderball draw.");
inline const QString ThunderballHowLongSinceDescription = QStringLiteral(
    "This is a bar chart, showing how many draws have taken place since each ball has been drawn as a thunderball "
    "in the thunderball draw.");

// The ball data screens.
inline const QString BallDataHeading = QStringLiteral("Individual Ball Data");
inline const QString EnterCaption = QStringLiteral("Enter");
inline const QString BallNumberCaption = QStringLiteral("Ball Number");

inline const QString LastDrawnAsMainBall = QStringLiteral("This ball was last drawn as a main ball");
inline const QString LastDrawnAsBonusBall = QStringLiteral("This ball was last drawn as the bonus ball ");
inline const QString LastDrawnAsThunderball = QStringLiteral("This ball was last drawn as the thunderball ");
inline const QString DrawsAgoOn = QStringLiteral(" draws ago, on ");
inline const QString NeverDrawnAsMainBall = QStringLiteral("This ball has never been drawn as a main ball.");
inline const QString NeverDrawnAsBonusBall = QStringLiteral("This ball has never been drawn as the bonus ball.");
inline const QString NeverDrawnAsThunderball = QStringLiteral("This ball has never been drawn as the thunderball.");
inline const QString HasBeenDrawn = QStringLiteral("This ball has been drawn");
inline const QString TimesAsMainBall = QStringLiteral(" times as a main ball.");
inline const QString TimesAsBonusBall = QStringLiteral(" times as the bonus ball.");
inline const QString TimesAsThunderball = QStringLiteral(" times as the thunderball.");

}  // namespace analysis
