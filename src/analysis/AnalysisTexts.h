#pragma once

#include <QString>

// The texts of the draw analysis that are not one chart's own (those stand in the chart table): the two menus,
// the chart window and the ball data screens. Their headings and the chart window's titles are the names of the
// draws (kit::MainDrawCaption, kit::ThunderballDrawCaption), and their back buttons read kit::BackCaption.
namespace analysis {

// The menus.
inline const QString MainMenuTitle = QStringLiteral("Main Draw Analysis");
inline const QString ThunderballMenuTitle = QStringLiteral("Thunderball Draw Analysis");
inline const QString MenuHint = QStringLiteral(
    "Move the pointer over the different screenshots to see a description of it, then click to go to it.");
inline const QString ClickOnAScreen = QStringLiteral("Click on a screen");
inline const QString LoadingText = QStringLiteral("Loading...");

// The chart window.
inline const QString BallTypeCaption = QStringLiteral("Ball type to count");
inline const QString MainBallsOnly = QStringLiteral("Main balls only");
inline const QString BonusBallsOnly = QStringLiteral("Bonus balls only");
inline const QString AllBalls = QStringLiteral("All balls");
inline const QString NoDrawsInDatabase = QStringLiteral("There are no draws in the database.");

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
