// The quoted form: bash gives back exactly the text that was quoted, whatever characters it holds,
// as a word of its own, glued to other words and as a variable's value. One bash per input checks
// at most `textsPerRun` texts, so that a run stays short.

#include "FuzzInput.h"

#include "Shell/Shell.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int textsPerRun = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Texts reach scripts as UTF-16 that came from paths and settings; bash holds bytes. A NUL
    // cannot be in an argument at all, so it is left out of the texts.
    fuzzCoreApplication();
    FuzzInput input(data, size);
    QStringList texts;
    while (!input.atEnd() && texts.size() < textsPerRun) {
        QString text = QString::fromUtf8(input.bytes(1 + input.byte() % 64));
        text.remove(QChar(0));
        texts << text;
    }

    // Each text is printed back twice, once as a word of its own and once glued to other words,
    // between markers that cannot occur in UTF-8 text, so that any split or expansion shows.
    QString script = QStringLiteral("set -u\n");
    for (const QString& text : texts) {
        const QString q = Shell::quoted(text);
        script += "printf '\\001%s\\002' " + q + "\n";
        script += "printf '\\001%s\\002' x" + q + "y\n";
        script += "v=" + q + "; printf '\\001%s\\002' \"$v\"\n";
    }

    QProcess bash;
    bash.setProcessChannelMode(QProcess::SeparateChannels);
    bash.start(QStringLiteral("/bin/bash"), {QStringLiteral("--noprofile"), QStringLiteral("--norc"),
                                             QStringLiteral("-c"), script});
    FUZZ_CHECK(bash.waitForStarted(10000), bash.errorString());
    FUZZ_CHECK(bash.waitForFinished(30000), QStringLiteral("bash did not end"));
    const QByteArray error = bash.readAllStandardError();
    FUZZ_CHECK(bash.exitStatus() == QProcess::NormalExit && bash.exitCode() == 0 && error.isEmpty(),
               QString::fromUtf8(error) + "\n  script: " + script);

    QByteArray expected;
    for (const QString& text : texts) {
        const QByteArray bytes = text.toUtf8();
        expected += '\001' + bytes + '\002';
        expected += "\001x" + bytes + "y\002";
        expected += '\001' + bytes + '\002';
    }
    const QByteArray got = bash.readAllStandardOutput();
    FUZZ_CHECK(got == expected, "bash gave back " + QString::fromLatin1(got.toPercentEncoding()) +
                                    "\n  expected " + QString::fromLatin1(expected.toPercentEncoding()) +
                                    "\n  script: " + script);
    return 0;
}
