#pragma once
// Run-time errors as the program reports them: a number and the system's
// description of it. Thrown by file and picture access, caught by the steps
// whose failure handling names them.
#include <QString>
#include <exception>

namespace tw {

enum ErrorNumber : int {
    ErrFileNotFound = 53,
    ErrPathNotFound = 76,
    ErrPathFileAccess = 75,
    ErrPermissionDenied = 70,
    ErrDiskFull = 61,
    ErrInvalidPicture = 481,
    ErrSubscriptOutOfRange = 9,
    ErrInternal = 51,
};

QString errorDescription(int number);

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number) : number_(number), description_(errorDescription(number)) {}
    RuntimeError(int number, QString description) : number_(number), description_(std::move(description)) {}
    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    bool isMissingFileOrPath() const noexcept { return number_ == ErrFileNotFound || number_ == ErrPathNotFound; }
    const char* what() const noexcept override { return "tornwick run-time error"; }

private:
    int number_;
    QString description_;
};

[[noreturn]] void raiseError(int number);

} // namespace tw
