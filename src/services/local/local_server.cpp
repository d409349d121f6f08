/*
 * Answers the game server's calls from the preferences, without a network. Sending only queues the
 * address and its callback; at the next Posted phase each is answered by the last step of its
 * path, and the reply is handed over as JSON text. What the writing calls store, the reading ones
 * give back. A runtime error while answering becomes an error response, so it does not break off
 * the other answers.
 */
#include "services/local/local_server.h"

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "services/net/quenlo_tools.h"

using Engine::DataNode;
using Engine::Preferences;

namespace {

constexpr const char* NickNameKey = LocalServer::NickNameKey;
constexpr const char* BestWaveKey = LocalServer::BestWaveKey;

std::string Parameter(std::string_view url, std::string_view name)
{
    // Without a "?", find gives npos, and npos + 1 wraps to 0: the whole address is then split.
    for (const std::string& pair : Engine::Split(url.substr(url.find('?') + 1), "&")) {
        // Unescaped only after both splits, so that an escaped separator stays in the value:
        // "name=a%26b" gives "a&b".
        if (const auto parts = Engine::Split(pair, "="); parts.size() == 2 && parts[0] == name)
            return Tool::QuenloTools::UnEscapeURL(parts[1]);
    }
    return {};
}

DataNode NickName()
{
    return DataNode::FromText(Preferences::GetText(NickNameKey, "玩家名称"));
}

DataNode Leaderboard()
{
    DataNode board;
    board.Set("list", DataNode(DataNode::Kind::List));
    // Until a wave is stored, the list is present but empty and "my" is left out.
    if (Preferences::Has(BestWaveKey)) {
        DataNode entry;
        entry.Set("rank", DataNode::FromInteger(1));
        entry.Set("nickName", NickName());
        entry.Set("level", DataNode::FromInteger(Preferences::GetInt(BestWaveKey)));
        board.Find("list")->Append(entry);
        board.Set("my", entry);
    }
    return board;
}

DataNode Answer(std::string_view url)
{
    // The query goes first, so that a "/" in it cannot be taken for the path's last one.
    const std::string_view path = Tool::QuenloTools::WithoutQuery(url);
    const std::string_view call = path.substr(path.rfind('/') + 1);

    DataNode reply;
    reply.Set("state", DataNode::FromInteger(0));
    if (call == "getVisitorToken" || call == "getTapTapToken") {
        reply.Set("uid", DataNode::FromText("local"));
        reply.Set("token", DataNode::FromText("local"));
    } else if (call == "getUserData") {
        reply.Set("data", {}).Set("nickName", NickName());
    } else if (call == "setUserName") {
        Preferences::SetText(NickNameKey, Parameter(url, "name"));
    } else if (call == "addOrUpdateWuJinLevelRanks") {
        // A lower wave never replaces the best: with 12 stored, level=9 writes 12 again.
        Preferences::SetInt(BestWaveKey,
                            std::max(Preferences::GetInt(BestWaveKey), Engine::ParseInt(Parameter(url, "level"))));
    } else if (call == "getWuJinLevelRanks") {
        reply.Set("data", Leaderboard());
    } else if (call == "CloudStorageSts") {
        reply.Set("data",
                  DataNode::ParseJson(R"({"credentials": {"tmpSecretId": "", "tmpSecretKey": "", "sessionToken": ""},
                                                  "startTime": 0, "expiredTime": 0})"));
    }
    return reply;
}

Engine::HttpResponse Respond(std::string_view url)
{
    try {
        return {.Status = 200, .Body = Answer(url).ToJson()};
    } catch (const std::runtime_error& error) {
        return {.Error = error.what()};
    }
}

} // namespace

void LocalServer::Send(Engine::HttpRequest request, Completion done)
{
    _waiting.emplace_back(std::move(request.Url), std::move(done));
}

void LocalServer::OnPhase(Engine::Phase phase)
{
    if (phase != Engine::Phase::Posted)
        return;
    // The queue is emptied before the callbacks run. One that sends again adds to the new queue,
    // not to the one being walked, and is answered at the next Posted phase.
    for (const auto& [url, done] : std::exchange(_waiting, {}))
        done(Respond(url));
}
