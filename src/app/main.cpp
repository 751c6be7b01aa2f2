#include <cstdio>

int main() {
  std::puts("quizdown");
  return 0;
}
