#pragma once
// Filter text of the old client dataset: comparisons of fields with literals,
// joined by and/or/not and parentheses. "= NULL" reads as IS NULL; a string
// literal ending in '*' matches by prefix.
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class ClientDataSet;

class CdsFilterExpr {
public:
    explicit CdsFilterExpr(const QString& text);   // throws DataError on a bad text
    bool eval(ClientDataSet& ds) const;

    struct Node;
private:
    std::shared_ptr<Node> root_;
};
