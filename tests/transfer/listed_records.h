#pragma once

// Foreign records made in a test, handed over by a reader as a format's would.

#include "foreign.h"

#include <utility>
#include <vector>

class ListedRecords : public ForeignReader {
  public:
    explicit ListedRecords(std::vector<ForeignRecord> listed,
                           FileGlucoseUnit unit = FileGlucoseUnit::kUnstated, std::string problem = "")
        : records(std::move(listed)) {
        fileUnit = unit;
        fileProblem = std::move(problem);
    }
    bool Next(ForeignRecord& record) override {
        if (!fileProblem.empty() || next == records.size()) {
            return false;
        }
        record = records[next++];
        return true;
    }
    std::uint64_t BytesRead() const override { return next; }

  private:
    std::vector<ForeignRecord> records;
    std::size_t next = 0;
};
