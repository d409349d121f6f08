#pragma once

#include "services/net/quenlo.h"

/// The client of the game server, whose replies are JSON objects with a `state` that is 0 for success. It shows the
/// server's message for any other state.
class APIGame final : public Tool::Quenlo {
public:
    /// Talks to the server of the settings.
    APIGame();
    explicit APIGame(Tool::QuenloConfig config) : Quenlo(std::move(config)) {}

    /// A refused reply is still returned.
    Task<Engine::DataNode> Get(std::string url) const;
    /// A refused reply fails the task.
    Task<Engine::DataNode> Post(std::string url, Form dic) const;

    /// Throws `DataError` for a reply that is no object, or whose state is no whole number.
    static int StateOf(const Engine::DataNode& reply);
};
