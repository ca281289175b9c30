#pragma once

#include "Checks/GameReport.h"

#include <QWidget>

// The verdict on the chosen copy of the game.
class GameResult : public QWidget {
    Q_OBJECT

public:
    GameResult(const QString& app, const GameReport& game, QWidget* parent = nullptr);
};
