#include "Shell/Shell.h"

namespace Shell {

QProcessEnvironment environment()
{
    static const QStringList extraFolders = {"/opt/homebrew/bin", "/usr/local/bin", "/usr/bin",
                                             "/bin",              "/usr/sbin",      "/sbin"};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList pieces = env.value("PATH").split(':', Qt::SkipEmptyParts);
    for (const QString& folder : extraFolders) {
        if (!pieces.contains(folder))
            pieces.append(folder);
    }
    env.insert("PATH", pieces.join(':'));
    env.insert("PIP_DISABLE_PIP_VERSION_CHECK", "1");
    env.insert("GIT_TERMINAL_PROMPT", "0");
    env.insert("HOMEBREW_NO_ENV_HINTS", "1");
    // The tools answer in English whatever languages the user reads (gettext puts LANGUAGE before
    // the locale): the parsers and the diagnosis read git's English, and so does whoever helps.
    env.insert("LANGUAGE", "en");
    // Nothing may wait for a password window that nobody sees.
    env.remove("GIT_ASKPASS");
    env.remove("SSH_ASKPASS");
    // git must find the repository of the folder it is run in, never one named from outside.
    for (const char* name : {"GIT_DIR", "GIT_WORK_TREE", "GIT_INDEX_FILE", "GIT_OBJECT_DIRECTORY",
                             "GIT_ALTERNATE_OBJECT_DIRECTORIES", "GIT_COMMON_DIR", "GIT_NAMESPACE"})
        env.remove(name);
    return env;
}

QString quoted(const QString& text)
{
    QString inner = text;
    inner.replace("'", "'\\''");
    return "'" + inner + "'";
}

}  // namespace Shell
