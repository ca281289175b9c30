#include "Views/Pages/WelcomePage.h"

#include "Icon/IconView.h"
#include "Views/Controls/Accessible.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Controls/RoundedBox.h"
#include "Views/Controls/Style.h"
#include "Views/Pages/InstalledBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using Style::TextStyle;

namespace {

struct Need {
    const char* icon;
    QString text;
};

QWidget* needLine(const Need& need)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* icon = new IconView(Icon(need.icon, Tint::teal), Style::pointSize(TextStyle::body) + 3);
    icon->setFrameWidth(22);
    // Pictures of what the line says.
    Accessible::hide(icon);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(Style::label(need.text, TextStyle::body), 1);
    return line;
}

}  // namespace

WelcomePage::WelcomePage(Installer& installer, QWidget* parent) : QWidget(parent)
{
    setObjectName("welcomePage");
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(new PageTitle(tr("Play Galvorin Everline on your Apple silicon Mac")));
    stack->addWidget(Style::label(
        tr("The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today's macOS can't "
           "open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. "
           "You just answer a few questions."),
        TextStyle::body));

    if (installer.installedGame().installed()) {
        auto* installed = new RoundedBox(10, Style::secondaryBackground);
        auto* inside = new QVBoxLayout(installed);
        inside->setContentsMargins(16, 16, 16, 16);
        inside->addWidget(new InstalledBox(installer));
        stack->addWidget(installed);
        stack->addStretch(1);
        return;
    }

    auto* box = new RoundedBox(10, Style::secondaryBackground);
    box->setObjectName("needsBox");
    auto* needs = new QVBoxLayout(box);
    needs->setContentsMargins(16, 16, 16, 16);
    needs->setSpacing(12);
    needs->addWidget(Style::label(tr("You'll need:"), Style::font(TextStyle::body, QFont::DemiBold)));
    const Need list[] = {
        {"gamecontroller", tr("Galvorin Everline for Mac, installed through Steam")},
        {"wifi", tr("An internet connection")},
        {"internaldrive", tr("About 4 GB of free storage space")},
        {"powerplug", tr("Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in")},
    };
    for (const Need& need : list)
        needs->addWidget(needLine(need));
    stack->addWidget(box);

    stack->addWidget(Style::label(tr("Why so long? Your Mac rebuilds the game from your own copy. Nothing from "
                                     "the game is downloaded, which is also why you need to own it."),
                                  TextStyle::callout, Tint::secondary));
    stack->addStretch(1);
}
