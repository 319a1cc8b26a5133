/*
 * Converts between the QoS wizard's table texts and the QosBlock exchanged with the backend.
 * Priority names and codes map both ways through translated texts, so a name maps back to its code
 * only when it came from PriorityName or PriorityChoices in the same language. AcceptMac and
 * AcceptPort check an edited cell against the other rows before the widget stores it. BuildBlock
 * packs the accepted rules, MacRulesOf and PortRulesOf unpack them, and WaitMsAfterChange picks
 * the pause after sending.
 */
#include "qos/qos_logic.h"

#include "app/device_text.h"
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace qos {

namespace {

// T::tr("...") reads as a QoSWidget text, to the program and to lupdate alike.
struct T {
    Q_DECLARE_TR_FUNCTIONS(QoSWidget)
};

// True when a row other than `row` already holds the text, ignoring case; a row of -1 compares
// against every entry.
bool HeldByOther(const QString& text, const QStringList& ruleTexts, int row)
{
    for (int i = 0; i < ruleTexts.size(); ++i)
        if (i != row && ruleTexts[i].compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

QString PriorityName(int code)
{
    switch (code) {
    case 0: return T::tr("Low");
    case 1: return T::tr("Normal");
    case 2: return T::tr("High");
    // Codes above 2 and negative codes all read as Highest, so a byte from the device always
    // yields a name.
    default: return T::tr("Highest");
    }
}

uint8_t PriorityCode(const QString& name)
{
    if (name == T::tr("Highest"))
        return 3;
    if (name == T::tr("High"))
        return 2;
    if (name == T::tr("Normal"))
        return 1;
    // Any name not matched, including an empty text or a placeholder text, packs as 0, the Low
    // code.
    return 0;
}

QStringList PriorityChoices() { return {T::tr("Highest"), T::tr("High"), T::tr("Normal"), T::tr("Low")}; }

QString AcceptMac(const QString& text, const QStringList& ruleTexts, int row)
{
    static const QRegularExpression form(
        QStringLiteral("\\A([0-9a-fA-F]{2}:){5}[0-9a-fA-F]{2}\\z"));
    const QString upper = text.toUpper();
    // The text is upper-cased before both the form test and the duplicate test, so
    // "aa:bb:cc:dd:ee:01" and "AA:BB:CC:DD:EE:01" count as the same rule, and the stored form
    // matches what MacRulesOf prints.
    if (upper.size() != 17 || !form.match(upper).hasMatch() || upper == QLatin1String("00:00:00:00:00:00") ||
        HeldByOther(upper, ruleTexts, row))
        return {};
    return upper;
}

QString AcceptPort(const QString& text, const QStringList& ruleTexts, int row)
{
    static const QRegularExpression form(QStringLiteral("\\A[1-9][0-9]{0,4}\\z"));
    // The form already rules out 0, leading zeros and more than five digits; the number test
    // removes 65536 to 99999. Example: "8080" passes, while "080" and "70000" fail.
    if (!form.match(text).hasMatch() || text.toInt() > 65535 || HeldByOther(text, ruleTexts, row))
        return {};
    return text;
}

QosBlock BuildBlock(const std::vector<Rule>& macRules, const std::vector<Rule>& portRules, bool vlan, bool tos)
{
    QosBlock block;
    // Zeroing first leaves every slot beyond the counts, and every field not set below, as zero
    // bytes.
    std::memset(&block, 0, sizeof block);
    // Rules past the eighth are dropped, and the counts stored below are these clamped ones.
    const int macs = std::min<int>(static_cast<int>(macRules.size()), kMaxRules);
    const int ports = std::min<int>(static_cast<int>(portRules.size()), kMaxRules);
    for (int i = 0; i < macs; ++i) {
        const QStringList pairs = macRules[i].address.split(QLatin1Char(':'));
        for (int b = 0; b < 6 && b < pairs.size(); ++b)
            block.mac_rules[i].mac[b] = static_cast<uint8_t>(pairs[b].toUInt(nullptr, 16));
        block.mac_rules[i].priority = PriorityCode(macRules[i].priority);
    }
    for (int i = 0; i < ports; ++i) {
        // The port is stored both as two bytes and as the whole value. Example: 8080 is 0x1F90,
        // giving port_low 0x90 and port_high 0x1F; a text that is not a number reads as 0.
        const uint32_t port = portRules[i].address.toUInt() & 0xFFFFu;
        block.port_rules[i].port_low = static_cast<uint8_t>(port & 0xFF);
        block.port_rules[i].port_high = static_cast<uint8_t>(port >> 8);
        block.port_rules[i].port = port;
        block.port_rules[i].priority = PriorityCode(portRules[i].priority);
    }
    block.vlan_classification = vlan ? 1 : 0;
    block.tos_classification = tos ? 1 : 0;
    block.mac_rule_count = static_cast<uint8_t>(macs);
    block.port_rule_count = static_cast<uint8_t>(ports);
    return block;
}

std::vector<Rule> MacRulesOf(const QosBlock& block)
{
    std::vector<Rule> rules;
    // The count byte comes from the device, so it is clamped before indexing the eight slots.
    for (int i = 0; i < std::min<int>(block.mac_rule_count, kMaxRules); ++i) {
        const uint8_t* m = block.mac_rules[i].mac;
        rules.push_back({QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]),
                         PriorityName(block.mac_rules[i].priority)});
    }
    return rules;
}

std::vector<Rule> PortRulesOf(const QosBlock& block)
{
    std::vector<Rule> rules;
    for (int i = 0; i < std::min<int>(block.port_rule_count, kMaxRules); ++i)
        rules.push_back({QString::number(block.port_rules[i].port), PriorityName(block.port_rules[i].priority)});
    return rules;
}

// Returns 45000 when any model starts with KLBW, otherwise 25000 when any starts with KLU,
// otherwise 5000, which is also the result for an empty list.
int WaitMsAfterChange(const DeviceRecord* devices, int count)
{
    int wait = 5000;
    for (int i = 0; i < count; ++i) {
        const QString model = DeviceText(devices[i].model);
        if (model.startsWith(QLatin1String("KLBW")))
            wait = 45000;
        else if (model.startsWith(QLatin1String("KLU")))
            wait = std::max(wait, 25000);
        else if (model != QLatin1String("KLB3710"))
            wait = std::max(wait, 5000);
    }
    return wait;
}

}  // namespace qos
