#pragma once
// An XSQLDA of the Firebird client library with buffers for its variables.
#include <ibase.h>

#include <cstdlib>
#include <vector>

struct FbSqlda {
    XSQLDA* da = nullptr;
    std::vector<std::vector<char>> data;
    std::vector<short> ind;
    explicit FbSqlda(int n) { alloc(n); }
    ~FbSqlda() { std::free(da); }
    FbSqlda(const FbSqlda&) = delete;
    FbSqlda& operator=(const FbSqlda&) = delete;
    void alloc(int n)
    {
        std::free(da);
        da = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
        da->version = SQLDA_VERSION1;
        da->sqln = short(n);
    }
    // Buffers for the described variables (sqld of them).
    void bind()
    {
        data.resize(size_t(da->sqld));
        ind.assign(size_t(da->sqld), 0);
        for (int i = 0; i < da->sqld; ++i) {
            XSQLVAR& v = da->sqlvar[i];
            data[size_t(i)].assign(size_t(v.sqllen) + 8, 0);
            v.sqldata = data[size_t(i)].data();
            v.sqlind = &ind[size_t(i)];
        }
    }
};
