// Lineview in a namespace world: a real Plexard and plcsim, the main window
// created in this process on the offscreen platform, every wait on the time
// seam. A test body starts with RUN_IN_WORLD(net) and then StartAll().
#pragma once

#include "gui_state.h"
#include "main_widget.h"
#include "pipe_client.h"
#include "plexard_world_test.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>


inline std::string Net(const char* name) { return simworld::ReadFile(std::string(PLEX_SOURCE_DIR) + "/sim/networks/" + name); }

class LineviewWorld : public PlexardWorldTest {
protected:
    void StartAll()
    {
        // A USB adapter without the SOAP service would hold every refresh for 30 s.
        StartPlexard("50", {{"PLEXARD_SOAP_TIMEOUT_MS", "1500"}});
        ::setenv("PLEXARD_RUNTIME_DIR", runtime_->path().c_str(), 1);
        ::setenv("LINEVIEW_TIME_SCALE", "0.01", 1);
        ::setenv("LINEVIEW_DATA_DIR", data_.path().toLocal8Bit().constData(), 1);
        PipeClientTimings t;
        t.connectWaitMs = 2000;
        t.launchPasses = 1;
        t.launchPauseMs = 0;
        SetPipeClientTimings(t);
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

    void Hover(QPoint p) { QTest::mouseMove(window_.get(), p); QTest::qWait(10); }

    QTemporaryDir data_;
    std::unique_ptr<MainWidget> window_;
};

