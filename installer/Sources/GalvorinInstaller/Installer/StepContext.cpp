#include "Installer/StepContext.h"

#include "Installer/Installer.h"

StepContext::StepContext(Installer& installer, int index) : m_installer(&installer), m_index(index)
{
}

const Settings& StepContext::settings() const { return m_installer->settings(); }
Platform& StepContext::platform() const { return m_installer->platform(); }
QString StepContext::codeDir() const { return m_installer->choices().codeDir(); }
std::optional<QString> StepContext::codeDirProblem() const { return m_installer->choices().codeDirProblem(); }
const std::optional<QString>& StepContext::embeddedCheckout() const
{
    return m_installer->choices().embeddedCheckout();
}
const std::optional<QString>& StepContext::gameApp() const { return m_installer->choices().gameApp(); }
bool StepContext::installFFmpeg() const { return m_installer->choices().installFFmpeg(); }
bool StepContext::canInstallFFmpeg() const { return m_installer->checks().canInstallFFmpeg(); }
bool StepContext::copyToApplications() const { return m_installer->choices().copyToApplications(); }
bool StepContext::convertAgain() const { return m_installer->choices().convertAgain(); }
const std::optional<QString>& StepContext::builtApp() const { return m_installer->installRun().builtApp(); }
bool StepContext::stopping() const { return m_installer->installRun().stopping(); }

void StepContext::updateStep(const std::function<void(Step&)>& change) const
{
    m_installer->m_run->updateStep(m_index, change);
}

void StepContext::append(const QString& line) const { m_installer->m_log->append(line); }

void StepContext::setFailure(const std::optional<QString>& message) const { m_installer->m_run->setFailure(message); }

void StepContext::setBuiltApp(const std::optional<QString>& app) const { m_installer->m_run->setBuiltApp(app); }

void StepContext::setAppInApplications(const std::optional<QString>& app) const
{
    m_installer->m_run->setAppInApplications(app);
}

void StepContext::sh(const StepScript& script, const std::optional<QString>& folder, ParseCallback parse,
                     Completion done) const
{
    m_installer->m_run->sh(script, folder, m_index, std::move(parse), std::move(done));
}

void StepContext::probeInBackground(const QStringList& arguments,
                                    std::function<void(const CommandResult&)> done) const
{
    m_installer->m_checks->probeInBackground(arguments, std::move(done));
}

void StepContext::moveToTrashInBackground(const QString& path, std::function<void(const TrashResult&)> done) const
{
    m_installer->m_checks->moveToTrashInBackground(path, std::move(done));
}

std::shared_ptr<void>& StepContext::stateSlot() const
{
    return m_installer->m_run->stepState(m_index);
}
