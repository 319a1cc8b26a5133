// An in-memory network and clock for the extender code: datagrams a test queued
// are received, datagrams sent are recorded, ARP answers come from a set.
#pragma once

#include "backend/wireless/extender_link.h"
#include "backend/wireless/extender_wire.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Records every pause and bound instead of waiting; Bound hands back the same milliseconds it was
// given, so each deadline stays as the caller asked and a test can read what was requested.
class FakeClock : public extender::Clock {
public:
    void Pause(int ms) override { pauses.push_back(ms); }
    int Bound(int ms) override
    {
        bounds.push_back(ms);
        return ms;
    }
    std::vector<int> pauses;
    std::vector<int> bounds;
};

// Receive hands out queued datagrams only between OpenReplies and CloseReplies; OpenReplies marks
// replies open even when canListen makes it report failure.
class FakeLink : public extender::Link {
public:
    bool OpenReplies() override
    {
        repliesOpen = true;
        return canListen;
    }
    platform::UdpRecv Receive(uint8_t* buf, size_t size, size_t* got, int, uint32_t* from) override
    {
        ++receives;
        *got = 0;
        *from = 0;
        // Answers Timeout at once, without waiting, so a receive loop over an empty inbox ends;
        // got and from are already zeroed.
        if (!repliesOpen || inbox.empty())
            return platform::UdpRecv::Timeout;
        Bytes next = inbox.front();
        inbox.pop_front();
        *from = sourceOf ? sourceOf(next) : ClaimedAddress(next);
        *got = next.size() < size ? next.size() : size;
        std::copy(next.begin(), next.begin() + static_cast<long>(*got), buf);
        return platform::UdpRecv::Datagram;
    }
    void CloseReplies() override { repliesOpen = false; }
    bool OpenBroadcast() override { return canSend; }
    bool Broadcast(const uint8_t* data, size_t size) override
    {
        // Each send is recorded before onSend runs, so the callback can queue an answer in inbox
        // for the next Receive.
        sent.emplace_back(data, data + size);
        if (onSend)
            onSend(sent.back());
        return true;
    }
    void CloseBroadcast() override {}
    extender::Probe ArpProbe(uint32_t candidate, int, int) override
    {
        probed.push_back(candidate);
        // arpFails wins over allTaken and taken; every candidate is recorded in probed first.
        if (arpFails)
            return extender::Probe::Failed;
        return allTaken || taken.count(candidate) ? extender::Probe::Taken : extender::Probe::Free;
    }
    bool HostInterfaces(std::vector<platform::Ipv4Interface>* out) override
    {
        *out = interfaces;
        return true;
    }

    // An honest device sends from the address its discovery reply names.
    static uint32_t ClaimedAddress(const Bytes& datagram)
    {
        extender::DiscoveryReply reply;
        if (!extender::ParseDiscoveryReply(datagram.data(), datagram.size(), &reply))
            return 0x0A000001;   // 10.0.0.1: some device on the link
        return uint32_t(reply.address[0]) << 24 | uint32_t(reply.address[1]) << 16 |
               uint32_t(reply.address[2]) << 8 | reply.address[3];
    }

    std::deque<Bytes> inbox;
    // The sender address of each datagram received; unset: ClaimedAddress.
    std::function<uint32_t(const Bytes&)> sourceOf;
    std::vector<Bytes> sent;
    std::function<void(const Bytes&)> onSend;
    std::set<uint32_t> taken;
    bool allTaken = false;
    bool arpFails = false;
    bool canListen = true;
    bool canSend = true;
    bool repliesOpen = false;
    // Counts every call, timeouts included.
    int receives = 0;
    std::vector<uint32_t> probed;
    std::vector<platform::Ipv4Interface> interfaces;
};
