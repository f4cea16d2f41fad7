#pragma once
// The subcommands of vltdbx. Each adds itself to the application and returns
// the action to run when it was chosen.
#include <CLI/CLI.hpp>

#include <functional>

namespace vltdbx {

// Exit codes: 0 success, 1 failure, 2 usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

using Action = std::function<int()>;

struct Command {
  CLI::App* sub = nullptr;
  Action action;
};

Command addModulesCommand(CLI::App& app);
Command addInfoCommand(CLI::App& app);
Command addListCommand(CLI::App& app);
Command addAuditCommand(CLI::App& app);
Command addConvertCommand(CLI::App& app);
Command addSampleCommand(CLI::App& app);
Command addRenderCommand(CLI::App& app);
Command addHelpCommand(CLI::App& app);

}  // namespace vltdbx
