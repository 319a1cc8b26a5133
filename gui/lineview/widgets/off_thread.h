// Blocking work of a flow (a pipe call that may wait out its limit for a device
// that does not answer, the update check) run on a thread of its own while the
// windows go on painting, so that no window freezes and the window manager
// never calls it "not responding". The flow stays as it was: it shows its busy
// cursor and disables its controls around the call, and it gets the result
// back where it asked for it. User input waits until the work is done, as in
// PauseMs, and the waiting window refuses to close meanwhile.
#pragma once

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QWidget>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace offthread {

// Holds a window's close requests back while it lives.
class CloseGuard : public QObject {
public:
    explicit CloseGuard(QWidget* window) : window_(window)
    {
        if (window_)
            window_->installEventFilter(this);
    }
    ~CloseGuard() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace offthread

// Runs work() on a new thread and returns its result; meanwhile the GUI
// thread's events (painting, timers) go on, without user input. window is the
// window whose flow waits (it cannot be closed meanwhile); it may be null.
template <class Work>
std::invoke_result_t<Work&> RunOffGuiThread(QWidget* window, Work work)
{
    using Result = std::invoke_result_t<Work&>;
    static_assert(!std::is_void_v<Result>, "the work returns what the flow goes on with");
    std::optional<Result> result;
    const offthread::CloseGuard guard(window);
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&] { result.emplace(work()); }));
    // Queued: the end is seen by the loop below even when the work is done
    // before the loop runs.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    return std::move(*result);
}
