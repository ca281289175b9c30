#include "Views/Pages/OptionsPage.h"

#include "Views/Controls/Button.h"
#include "Views/Controls/CheckBox.h"
#include "Views/Controls/Coalescer.h"
#include "Views/Controls/Disclosure.h"
#include "Views/Controls/ElidedLabel.h"
#include "Installer/ModelText.h"
#include "Views/Controls/PageTitle.h"
#include "Views/Controls/Style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Style::TextStyle;

namespace {

void bind(CheckOption* option, bool (Choices::*get)() const, void (Choices::*set)(bool), void (Choices::*changed)(),
          Choices& choices, Coalescer* refresh)
{
    option->box()->setChecked((choices.*get)());
    QObject::connect(option->box(), &QCheckBox::toggled, &choices, [&choices, set](bool on) { (choices.*set)(on); });
    QObject::connect(&choices, changed, refresh, &Coalescer::request);
}

}  // namespace

OptionsPage::OptionsPage(Installer& installer, QWidget* parent)
    : QWidget(parent),
      m_installer(installer),
      m_refresh(new Coalescer([this] { refresh(); }, this)),
      m_copy(new CheckOption(tr("Put the game in my Applications folder"),
                             tr("So you can open it from Launchpad or the Applications folder, like any app."))),
      m_ffmpeg(new CheckOption(tr("Install FFmpeg, so the game's videos play"),
                               tr("Adds FFmpeg with Homebrew. Without it, the videos stay black and silent."))),
      m_convert(new CheckOption(tr("Convert the game again, even if it was converted before"), {})),
      m_codeDir(new ElidedLabel(installer.choices().codeDir(), Style::font(TextStyle::body), Tint::primary, Qt::ElideMiddle)),
      m_problem(Style::label({}, TextStyle::callout, Tint::red)),
      m_alternative(new QWidget),
      m_alternativeText(Style::label({}, TextStyle::callout))
{
    setObjectName("optionsPage");
    m_copy->box()->setObjectName("copyToApplicationsCheck");
    m_ffmpeg->box()->setObjectName("installFFmpegCheck");
    m_convert->box()->setObjectName("convertAgainCheck");
    m_codeDir->setObjectName("codeDirPath");
    m_problem->setObjectName("codeDirProblem");
    m_alternativeText->setObjectName("codeDirAlternative");

    Choices& choices = installer.choices();
    bind(m_copy, &Choices::copyToApplications, &Choices::setCopyToApplications, &Choices::copyToApplicationsChanged,
         choices, m_refresh);
    bind(m_ffmpeg, &Choices::installFFmpeg, &Choices::setInstallFFmpeg, &Choices::installFFmpegChanged, choices,
         m_refresh);
    bind(m_convert, &Choices::convertAgain, &Choices::setConvertAgain, &Choices::convertAgainChanged, choices,
         m_refresh);

    auto* options = new QVBoxLayout;
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(12);
    options->addWidget(m_copy);
    options->addWidget(m_ffmpeg);

    // Advanced
    auto* folder = new QHBoxLayout;
    folder->setContentsMargins(0, 0, 0, 0);
    folder->setSpacing(8);
    folder->addWidget(Style::label(tr("Code folder"), TextStyle::body, Tint::primary, Style::Wrap::none), 0,
                      Qt::AlignVCenter);
    folder->addSpacing(4);
    // The path shrinks, shortened in the middle, before the button is pushed out.
    folder->addWidget(m_codeDir, 0, Qt::AlignVCenter);
    if (!installer.choices().embeddedCheckout()) {
        auto* change = new Button(tr("Change…"), Button::Look::plain, Button::Size::regular);
        change->setObjectName("changeCodeFolderButton");
        connect(change, &QPushButton::clicked, &installer.choices(), &Choices::chooseCodeFolder);
        folder->addWidget(change, 0, Qt::AlignVCenter);
    }
    folder->addStretch(1);

    auto* advancedContent = new QWidget;
    auto* advanced = new QVBoxLayout(advancedContent);
    advanced->setContentsMargins(0, 8, 0, 0);
    advanced->setSpacing(10);
    advanced->addLayout(folder);
    advanced->addWidget(m_problem);
    // One click away from a folder that builds, for a home folder whose name has a space.
    auto* alternative = new QHBoxLayout(m_alternative);
    alternative->setContentsMargins(0, 0, 0, 0);
    alternative->setSpacing(8);
    alternative->addWidget(m_alternativeText, 1, Qt::AlignVCenter);
    auto* useIt = new Button(tr("Use This Folder"), Button::Look::plain, Button::Size::regular);
    useIt->setObjectName("useCodeFolderAlternativeButton");
    connect(useIt, &QPushButton::clicked, &installer, [&installer] {
        if (const std::optional<QString> folder = installer.choices().codeDirWithoutSpaces())
            installer.choices().setCodeDir(*folder);
    });
    alternative->addWidget(useIt, 0, Qt::AlignVCenter);
    advanced->addWidget(m_alternative);
    advanced->addWidget(m_convert);
    m_advanced = new Disclosure(tr("Advanced"), advancedContent, Style::font(TextStyle::body));
    m_advanced->toggle()->setObjectName("advancedToggle");

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(new PageTitle(tr("Ready to install")));
    stack->addWidget(Style::label(tr("Click Install to start. You can use your Mac for other things while it works."),
                                  TextStyle::body));
    stack->addLayout(options);
    stack->addWidget(m_advanced);
    stack->addStretch(1);

    // canInstallFFmpeg follows the system check; the folder's state follows the folder.
    connect(&installer.checks(), &SystemChecks::requirementsChanged, m_refresh, &Coalescer::request);
    connect(&installer.choices(), &Choices::codeDirChanged, m_refresh, &Coalescer::request);
    refresh();
    // Entering the page with a problem shows the folder and the problem at once.
    if (installer.choices().codeDirProblem())
        m_advanced->setExpanded(true);
}

void OptionsPage::refresh()
{
    for (auto [option, on] : {std::pair{m_copy, m_installer.choices().copyToApplications()},
                              std::pair{m_ffmpeg, m_installer.choices().installFFmpeg()},
                              std::pair{m_convert, m_installer.choices().convertAgain()}}) {
        const QSignalBlocker quiet(option->box());
        option->box()->setChecked(on);
    }
    // Hidden rather than disabled; a hidden option keeps its value.
    m_ffmpeg->setVisible(m_installer.checks().canInstallFFmpeg());
    m_convert->setVisible(m_installer.choices().hasConversion());
    m_codeDir->setText(m_installer.choices().codeDir());
    const std::optional<QString> problem = m_installer.choices().codeDirProblem();
    // A problem may lie in any part of the path (a space in "My Games"): then it is shown whole.
    m_codeDir->setWrapped(problem.has_value());
    m_problem->setText(ModelText::shown(problem.value_or(QString())));
    m_problem->setVisible(problem.has_value());
    const std::optional<QString> alternative = problem ? m_installer.choices().codeDirWithoutSpaces() : std::nullopt;
    if (alternative)
        m_alternativeText->setText(tr("It can go in %1 instead, whose path has no spaces.").arg(*alternative));
    m_alternative->setVisible(alternative.has_value() && !m_installer.choices().embeddedCheckout());
}

void OptionsPage::changeEvent(QEvent* event)
{
    // Back in the window, the folder may have changed on disk meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_refresh->request();
    QWidget::changeEvent(event);
}
