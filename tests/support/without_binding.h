#pragma once

#include "sqlite_api.h"

// Hides the engine's binding functions while it lives, as an engine built
// without them would. Loading the engine resolves the functions again: make
// it after the connection that loads the engine.
class WithoutBinding {
  public:
    WithoutBinding() : saved(sqliteApi) {
        sqliteApi.bind_parameter_count = nullptr;
        sqliteApi.bind_text = nullptr;
        sqliteApi.bind_int64 = nullptr;
        sqliteApi.bind_double = nullptr;
        sqliteApi.bind_null = nullptr;
        sqliteApi.reset = nullptr;
        sqliteApi.clear_bindings = nullptr;
    }
    ~WithoutBinding() { sqliteApi = saved; }
    WithoutBinding(const WithoutBinding&) = delete;
    WithoutBinding& operator=(const WithoutBinding&) = delete;

  private:
    SqliteApi saved;
};
