#include "services/net/api_game.h"

#include "engine/core/log.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "services/net/quenlo_tools.h"
#include "services/service_settings.h"
#include "ui/dialogs/tips_panel.h"

using Engine::DataNode;

namespace {

/// 30 s in place of a new client's 5000: start-up and the end of a game both wait for the server, and must not hang.
constexpr int TimeoutSeconds = 30;

/// Logs the refusal and answers the toast that tells the player of it.
Engine::Action ReportRefusal(std::string_view url, const DataNode& reply)
{
    Log::Warning("当前请求 {0},返回错误码 {1}", Tool::QuenloTools::WithoutQuery(url), APIGame::StateOf(reply));
    return [message = reply["msg"].IsScalar() ? reply["msg"].AsText() : "错误请求"] {
        Engine::Guard("showing the server's message", [&] { UI::Toast(message); });
    };
}

} // namespace

APIGame::APIGame() : APIGame({.BaseURL = ServiceSettings::Current().ServerAddress, .Timeout = TimeoutSeconds}) {}

int APIGame::StateOf(const DataNode& reply)
{
    if (!reply.IsMap())
        reply.Fail("the server's reply is no JSON object");
    return reply["state"].IsNull() ? 0 : reply["state"].AsInt();
}

Task<DataNode> APIGame::Get(std::string url) const
{
    DataNode reply = co_await Quenlo::Get<DataNode>(url);
    if (StateOf(reply) != 0)
        MainThreadDispatcher::Instance().Enqueue(ReportRefusal(url, reply));
    co_return reply;
}

Task<DataNode> APIGame::Post(std::string url, Form dic) const
{
    DataNode reply = co_await Quenlo::Post<DataNode>(url, dic);
    if (StateOf(reply) != 0) {
        ReportRefusal(url, reply)();
        throw Tool::RequestError("请求错误");
    }
    co_return reply;
}
