#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

// The processes of a script that an earlier run left behind: the user's own that carry its job's mark
// in their environment. Numbers are never trusted, since the system gives them out again once a
// group has gone.
namespace Leftovers {

// Off the calling thread: looks for processes that carry the mark and still run (one that has ended
// and waits for its parent to look does not; nothing of the installer's own group counts, which is
// never ended from here). When there are some it calls `found` on the context's thread, sends SIGTERM
// (and SIGCONT) to the marked processes, and SIGKILL to what has not ended a few seconds later. A mark
// not of the form a job's has (Job::isMark) ends nothing. Calls `done` on the
// context's thread once they are gone, or when waiting longer would not help; never when the
// context has gone. Never blocks.
void end(const QByteArray& mark, QObject* context, std::function<void()> found,
         std::function<void()> done);

}  // namespace Leftovers
