#include "services/local/local_store_account.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

#include <random>

namespace {

/// Not from the game's generator: two installations started with one seed must not share an identity.
std::string DrawIdentity()
{
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace

const StoreAccount::Account& LocalStoreAccount::TheAccount()
{
    if (!_account) {
        std::string identity = Engine::Preferences::GetText(IdentityKey);
        // The game writes no empty id: another program emptied it, and the account that it named is lost as surely
        // as one whose id is a number.
        if (identity.empty() && Engine::Preferences::Has(IdentityKey)) {
            Log::Error("The preferences are damaged: {} is empty", IdentityKey);
            Engine::Preferences::Discard(IdentityKey);
        }
        if (identity.empty()) {
            // A damaged preferences file must not cost the player the name and the records kept under this identity.
            identity = Engine::Preferences::SalvageText(IdentityKey);
            if (identity.empty())
                identity = DrawIdentity();
            else
                Log::Info("The local account {} is taken from the damaged preferences", identity);
            // A data folder that cannot be written must not keep the player out of the game, nor give them another
            // identity at the next write.
            try {
                Engine::Preferences::SetTextKept(IdentityKey, identity);
            } catch (const std::exception& error) {
                Log::Error("[LocalStoreAccount][TheAccount] 本机账号保存失败，将随下一次保存写入 {}", error.what());
            }
        }
        _account = Account{identity, {"local", "local"}};
    }
    return *_account;
}

Task<std::optional<StoreAccount::Account>> LocalStoreAccount::GetCurrentAccount()
{
    co_return _isSignedIn ? std::optional(TheAccount()) : std::nullopt;
}

Task<StoreAccount::Account> LocalStoreAccount::Login(std::vector<std::string>)
{
    _isSignedIn = true;
    co_return TheAccount();
}

void LocalStoreAccount::StartComplianceCheck(const std::string&)
{
    ReportCompliance(CompliancePassed);
}

void LocalStoreAccount::ReportCompliance(int code)
{
    Spawn(this, DeliverCompliance(code));
}

Task<> LocalStoreAccount::DeliverCompliance(int code)
{
    co_await NextFrame();
    _onCompliance(code, "");
}
