/*
 * Checks the content, embedded or from a folder, prints its summary and each problem found, and
 * exits with 1 if there is a problem, so that a script can stop on it.
 */
#include <cstdio>

#include "app/cli/commands.h"
#include "content/content_check.h"
#include "platform/services/content_store.h"

namespace app {

int RunCheckContent(const AppOptions& options) {
  const platform::ContentStore content = options.contentDir.empty()
                                             ? platform::ContentStore::Embedded()
                                             : platform::ContentStore::FromDirectory(options.contentDir);
  std::printf("checking %s\n", quizdown::Printable(content.Describe()).c_str());
  const quizdown::ContentReport report = quizdown::CheckContent(content);
  for (const std::string& line : report.summary) std::printf("  %s\n", quizdown::Printable(line).c_str());
  for (const quizdown::ContentError& problem : report.problems) std::printf("problem: %s\n", problem.Message().c_str());
  // The summary above is printed either way; the OK line is reached only with no problem listed.
  if (!report.problems.empty()) {
    std::printf("content has %zu problems\n", report.problems.size());
    return 1;
  }
  std::printf("%s\n", report.OkLine().c_str());
  return 0;
}

}  // namespace app
