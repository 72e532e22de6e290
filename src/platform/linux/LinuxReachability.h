/*
 * Declares the Linux TCP probe for host reachability.
 */
#pragma once

#include "platform/Reachability.h"

class LinuxReachability : public Reachability {
public:
    bool probe(const QString &host, quint16 port, int timeoutMs) override;
};
