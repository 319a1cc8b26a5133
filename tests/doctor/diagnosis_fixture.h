// A host interface as the diagnosis reads it, for the tables of cases.
#pragma once

#include "diagnosis.h"

inline diagnosis::HostInterface Iface(const char* name, bool up, bool carrier, bool wireless = false,
                                      bool bridge = false, const char* master = "")
{
    diagnosis::HostInterface i;
    i.name = name;
    i.up = up;
    i.carrier = carrier;
    i.wireless = wireless;
    i.bridge = bridge;
    i.master = master;
    return i;
}
