#pragma once

#include "Installer/Installer.h"

#include <QWidget>

class CheckOption;
class Coalescer;
class Disclosure;
class ElidedLabel;
class QLabel;

// The install's options, and under Advanced the code folder, its problem and converting again.
class OptionsPage : public QWidget {
    Q_OBJECT

public:
    explicit OptionsPage(Installer& installer, QWidget* parent = nullptr);

    Disclosure* advanced() const { return m_advanced; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    Installer& m_installer;
    Coalescer* m_refresh;
    CheckOption* m_copy;
    CheckOption* m_ffmpeg;
    CheckOption* m_convert;
    ElidedLabel* m_codeDir;
    QLabel* m_problem;
    QWidget* m_alternative;  // a folder without spaces, when spaces are the problem
    QLabel* m_alternativeText;
    Disclosure* m_advanced;
};
