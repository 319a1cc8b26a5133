// The wireless wizard for one extender (the selected device of the shared
// state): opens with the extender's current settings, can search the router
// and copy its settings, generates WEP keys, and writes the settings with
// Apply, after which it closes; the caller refreshes the map then.
//
// The passphrase and WEP keys it shows are the user's own network secrets: they
// are never logged, and the form is wiped when the wizard closes.
#pragma once

#include "widgets/qvimbo_base_widget.h"
#include "wireless/wireless_logic.h"

#include <memory>

namespace Ui { class wirelessWidget; }

class WirelessWidget : public QVimboBaseWidget {
    Q_OBJECT
public:
    // Reads the extender's settings (command 4) unless readNow is false (tests).
    explicit WirelessWidget(QWidget* parent = nullptr, bool readNow = true);
    ~WirelessWidget() override;

    // The form as the widgets hold it, and back.
    wls::Form form() const;
    void setForm(const wls::Form& form);
    // Fills the router panel from a router record and shows it.
    void showRouter(const RouterRecord& router);

    void done(int result) override;

public slots:
    void vSlotSecTypeHdl(int index);
    int iGaeneratePassphase();
    void vWLSSEARCHROUTER();
    void vWLSCOPYROUTER();
    int iWLS_Write_Info();

private:
    void setControlsEnabled(bool enabled);
    void hideRouter();
    void placeAdvancedLink();
    void clearSecrets();
    void critical(const QString& text);
    void information(const QString& title, const QString& text, const char* objectName);
    const DeviceRecord& extender() const;

    std::unique_ptr<Ui::wirelessWidget> ui_;
};
