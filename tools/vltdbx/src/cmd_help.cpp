// vltdbx help: the usage of vltdbx, or of one command.
#include "commands.h"

#include <iostream>
#include <memory>
#include <string>

namespace vltdbx {

Command addHelpCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("help", "Show the usage, or a command's (help COMMAND)");
  auto command = std::make_shared<std::string>();
  sub->add_option("command", *command, "The command to show");
  return {sub, [&app, sub, command]() {
            if (command->empty()) {
              // (The application's help() would give the chosen command's, this one's.)
              std::cout << app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
              return kExitOk;
            }
            CLI::App* wanted = nullptr;
            for (CLI::App* candidate : app.get_subcommands({})) {
              if (candidate != sub && candidate->check_name(*command)) wanted = candidate;
            }
            if (wanted == nullptr) {
              std::cerr << "vltdbx: no command " << *command << "\n" << "Run 'vltdbx help' for the commands.\n";
              return kExitUsage;
            }
            std::cout << wanted->help(app.get_name());
            return kExitOk;
          }};
}

}  // namespace vltdbx
