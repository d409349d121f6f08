#pragma once

struct ServiceSettings;

/// Chooses what stands behind the outside interfaces: the network where the settings name a server, else local ones.
void InstallBackEnds(const ServiceSettings& settings);

/// Tells the rules how to reach the screens, which they cannot name.
void ConnectScreens();
