#include "Shell/Cancellation.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

class CancellationTest : public QObject {
    Q_OBJECT
private slots:
    void callbackRunsOnceOnRequest();
    void callbackRunsAtOnceWhenAlreadyStopped();
    void destroyedCallbackNeverRuns();
    void destructionWaitsForACallUnderWay();
    void callbackMayRequestAnotherStop();
    void defaultTokenIsNeverStopped();
};

void CancellationTest::callbackRunsOnceOnRequest()
{
    Cancellation::Source source;
    const Cancellation::Token token = source.token();
    int calls = 0;
    Cancellation::Callback callback(token, [&] { ++calls; });
    QCOMPARE(calls, 0);
    QVERIFY(!token.stopRequested());
    source.requestStop();
    Cancellation::Source copy = source;
    copy.requestStop();
    QCOMPARE(calls, 1);
    QVERIFY(token.stopRequested());
    QVERIFY(copy.stopRequested());
}

void CancellationTest::callbackRunsAtOnceWhenAlreadyStopped()
{
    Cancellation::Source source;
    source.requestStop();
    int calls = 0;
    Cancellation::Callback callback(source.token(), [&] { ++calls; });
    QCOMPARE(calls, 1);
}

void CancellationTest::destroyedCallbackNeverRuns()
{
    Cancellation::Source source;
    int calls = 0;
    {
        Cancellation::Callback callback(source.token(), [&] { ++calls; });
    }
    source.requestStop();
    QCOMPARE(calls, 0);
}

void CancellationTest::destructionWaitsForACallUnderWay()
{
    Cancellation::Source source;
    std::atomic<bool> entered{false}, release{false}, finished{false};
    auto callback = std::make_unique<Cancellation::Callback>(source.token(), [&] {
        entered = true;
        while (!release)
            std::this_thread::yield();
        finished = true;
    });
    std::thread asker([&] { source.requestStop(); });
    while (!entered)
        std::this_thread::yield();
    std::atomic<bool> destroyed{false};
    std::thread destroyer([&] {
        callback.reset();
        destroyed = true;
    });
    // The destroyer must still be waiting while the call runs.
    std::this_thread::sleep_for(50ms);
    QVERIFY(!destroyed);
    release = true;
    destroyer.join();
    asker.join();
    QVERIFY(finished);
    QVERIFY(destroyed);
}

void CancellationTest::callbackMayRequestAnotherStop()
{
    // The checks' pool links each task to its own ending this way.
    Cancellation::Source ending, task;
    Cancellation::Callback link(ending.token(), [task]() mutable { task.requestStop(); });
    ending.requestStop();
    QVERIFY(task.stopRequested());
}

void CancellationTest::defaultTokenIsNeverStopped()
{
    const Cancellation::Token token;
    QVERIFY(!token.stopRequested());
    int calls = 0;
    Cancellation::Callback callback(token, [&] { ++calls; });
    QCOMPARE(calls, 0);
}

QTEST_GUILESS_MAIN(CancellationTest)
#include "tst_shell_cancellation.moc"
