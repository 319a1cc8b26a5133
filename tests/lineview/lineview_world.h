// Lineview in a namespace world: a real Plexard and plcsim, the main window
// created in this process on the offscreen platform, every wait on the time
// seam. A test body starts with RUN_IN_WORLD(net) and then StartAll().
#pragma once

#include "app/gui_state.h"
#include "map/main_widget.h"
#include "pipe_client.h"
#include "plexard_world_test.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QTimer>

#include <cstdlib>
#include <deque>
#include <map>
#include <functional>
#include <memory>

// Answers the modal windows a flow opens, one step per window in order: each
// step waits until a popup or modal window of its class is up, then acts on it.
// Windows no step waits for (the waiting window) are left to themselves.
class ModalScript {
public:
    using Act = std::function<void(QWidget*)>;
    ModalScript& then(const char* className, Act act)
    {
        steps_.push_back({className, std::move(act)});
        return *this;
    }
    ModalScript()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (steps_.empty())
                return;
            QWidget* w = QApplication::activePopupWidget();
            if (!w)
                w = QApplication::activeModalWidget();
            if (!w || !w->inherits(steps_.front().className))
                return;
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step.act(w);
        });
        timer_.start(10);
    }
    bool done() const { return steps_.empty(); }

    // Acts that let the step return before the window's handlers run (they may
    // open windows of their own, which this script must then see).
    static Act Click(const char* objectName)
    {
        return [name = QString(objectName)](QWidget* w) {
            auto* b = w->findChild<QAbstractButton*>(name);
            ASSERT_NE(b, nullptr) << name.toStdString();
            QTimer::singleShot(0, b, &QAbstractButton::click);
        };
    }
    static Act Button(const char* text, QString* seenText = nullptr)
    {
        return [t = QString(text), seenText](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            if (seenText)
                *seenText = box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove('&') == t) {
                    QTimer::singleShot(0, b, &QAbstractButton::click);
                    return;
                }
            ADD_FAILURE() << "no button " << t.toStdString() << " in " << box->text().toStdString();
        };
    }
    static Act MenuEntry(const char* text, QStringList* entries = nullptr)
    {
        return [t = QString(text), entries](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            ASSERT_NE(menu, nullptr);
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (entries)
                    *entries << a->text();
                if (a->text() == t)
                    chosen = a;
            }
            ASSERT_NE(chosen, nullptr) << t.toStdString();
            QTimer::singleShot(0, menu, [menu, chosen] {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            });
        };
    }

private:
    struct Step {
        const char* className;
        Act act;
    };
    std::deque<Step> steps_;
    QTimer timer_;
};


// The adapter at the PC of the small networks the tests write themselves (a
// KLB6100 of the 7400 family, "Desk"); the test adds the rest after it.
inline std::string WithDesk(const std::string& rest)
{
    return "[device pc]\nrole = local\nmac = 00:B0:52:30:00:01\n"
           "version = INT7400-MAC-5-2-5203-00-2218-20120525-FINAL-B\nmodel = ORBANEX KLB6100-B-20\nname = Desk\n" +
           rest;
}

inline std::string Net(const char* name) { return simworld::ReadFile(std::string(PLEX_SOURCE_DIR) + "/sim/networks/" + name); }

class LineviewWorld : public PlexardWorldTest {
protected:
    // plexardEnv adds to Plexard's environment (the monitor's seams).
    void StartAll(std::map<std::string, std::string> plexardEnv = {})
    {
        // A USB adapter without the SOAP service would hold every refresh for 30 s.
        plexardEnv["PLEXARD_SOAP_TIMEOUT_MS"] = "1500";
        StartPlexard("50", plexardEnv);
        ::setenv("PLEXARD_RUNTIME_DIR", runtime_->path().c_str(), 1);
        ::setenv("LINEVIEW_TIME_SCALE", "0.01", 1);
        ::setenv("LINEVIEW_DATA_DIR", data_.path().toLocal8Bit().constData(), 1);
        PipeClientTimings t;
        t.connectWaitMs = 2000;
        t.launchPasses = 1;
        t.launchPauseMs = 0;
        SetPipeClientTimings(t);
        // The question about unconfigured extenders ends every refresh that
        // finds one; tests that do not answer it themselves decline it.
        QObject::connect(&questionCloser_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!declineWirelessQuestion_ || !w || !w->inherits("WIRELESSQUERYWIDGET") || w->property("declined").toBool())
                return;
            w->setProperty("declined", true);
            ++wirelessQuestions_;
            ModalScript::Click("WQ_NO")(w);
        });
        questionCloser_.start(10);
        // Per-user files are named relative to the data directory, as Lineview's main() arranges.
        ASSERT_TRUE(QDir::setCurrent(data_.path()));
        window_ = std::make_unique<MainWidget>();
        ASSERT_FALSE(window_->startFailed());
        window_->show();
        WaitRefreshed();
    }

    void WaitRefreshed()
    {
        // Bounded by the scan itself; the 101 rounds run on the time seam.
        ASSERT_TRUE(QTest::qWaitFor([] { return Gui().busy == 0; }, 90000));
        QTest::qWait(20);   // the last round's signal
    }

    void TearDown() override
    {
        if (window_) {
            Gui().busy = 0;
            window_->close();
            window_.reset();
        }
        vPipeDisconnect();
        PlexardWorldTest::TearDown();
    }

    template <class T = QLabel>
    T* W(const char* name) const
    {
        T* w = window_->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString Picture(const char* name) const { return W(name)->property("picture").toString(); }
    QString Text(const char* name) const { return W(name)->text(); }

    // With LINEVIEW_TEST_SHOTS=DIR, a picture of the window at this point, to look at.
    void Shot(const char* name) const
    {
        const QString dir = qEnvironmentVariable("LINEVIEW_TEST_SHOTS");
        if (!dir.isEmpty())
            window_->grab().save(dir + "/" + name + ".png");
    }

    // A right click on the map at p (window coordinates); the script answers
    // what opens, then the test waits for the flow's refresh to end.
    void RightClickAndRun(QPoint p, ModalScript& script)
    {
        QTest::mouseClick(window_.get(), Qt::RightButton, Qt::NoModifier, p);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.done(); }, 90000));
        WaitRefreshed();
    }

    void Hover(QPoint p) { QTest::mouseMove(window_.get(), p); QTest::qWait(10); }

    QTemporaryDir data_;
    QTimer questionCloser_;
    bool declineWirelessQuestion_ = true;
    int wirelessQuestions_ = 0;
    std::unique_ptr<MainWidget> window_;
};

