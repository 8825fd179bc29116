#pragma once
// The editor window's way to the other windows of the run: the log, the output and the
// about window, each nullptr while it is not there.

namespace orvan {

class TLoadingFrm;
class TOutputFrm;
class TAboutFrm;

class IEditorSiblings {
public:
    virtual ~IEditorSiblings() = default;
    virtual TLoadingFrm* LoadingFrm() const = 0;
    virtual TOutputFrm* OutputFrm() const = 0;
    virtual TAboutFrm* AboutFrm() const = 0;
};

} // namespace orvan
