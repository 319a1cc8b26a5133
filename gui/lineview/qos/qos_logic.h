// The QoS wizard's rules apart from its widgets: priority names and codes, the
// checks an entered address or port must pass, the block sent to the backend,
// and how long the devices need after it.
#pragma once

#include "common/pipe_records.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qos {

constexpr int kMaxRules = 8;

// 0 "Low", 1 "Normal", 2 "High", anything else "Highest" (translated names).
QString PriorityName(int code);
// The reverse: "Highest" 3, "High" 2, "Normal" 1, anything else 0.
uint8_t PriorityCode(const QString& name);
// The editor's choices, in the order the drop-down list shows them.
QStringList PriorityChoices();

// An address may replace row `row`'s text when it is 17 characters, not the
// all-zero address and no other rule (rows 0 .. texts.size()-1 but `row`)
// holds it. Returns the text to store (upper case), or an empty string.
QString AcceptMac(const QString& text, const QStringList& ruleTexts, int row);
// A port: 1 to 5 digits, value 1-65535, not held by another rule.
QString AcceptPort(const QString& text, const QStringList& ruleTexts, int row);

struct Rule {
    QString address;    // MAC text or decimal port
    QString priority;   // a name of PriorityName
};

// The 176-byte block of the set-QoS command; the priority maps stay zero
// because the backend keeps each device's own.
QosBlock BuildBlock(const std::vector<Rule>& macRules, const std::vector<Rule>& portRules, bool vlan,
                    bool tos);

// Rules of a block as the wizard shows them (counts above 8 read as 8).
std::vector<Rule> MacRulesOf(const QosBlock& block);
std::vector<Rule> PortRulesOf(const QosBlock& block);

// How long the devices of the last scan need after the rules changed.
int WaitMsAfterChange(const DeviceRecord* devices, int count);

}  // namespace qos
