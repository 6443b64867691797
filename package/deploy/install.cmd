@echo off
rem Puts the Tolvex commands on this machine without asking anything, as a software
rem deployment runs it (as SYSTEM or as an administrator): copies the unpacked package,
rem the folder above this one with Tolvex.Dll put beside Install.exe, into
rem "%ProgramFiles%\Tolvex" and runs the copied "Install.exe /install", which writes the
rem commands with the captions of the copied Install.ini.
rem Exit codes:
rem   0  installed
rem   1  Tolvex.Dll is not beside the package's files; nothing was changed
rem   2  the files could not be copied; no key was written
rem   3  Install.exe /install failed; its exit code is shown
rem Every path stands inside quotes, and delayed expansion is off, so that a folder name
rem with spaces, "&", "^", "!" or "(x86)" in it is taken as it is.
setlocal EnableExtensions DisableDelayedExpansion
for %%I in ("%~dp0..") do set "source=%%~fI"
rem ProgramW6432 is the 64-bit "Program Files" also when a 32-bit tool starts this file.
set "programs=%ProgramFiles%"
if defined ProgramW6432 set "programs=%ProgramW6432%"
set "target=%programs%\Tolvex"

if not exist "%source%\Tolvex.Dll" (
    echo Tolvex.Dll is not in "%source%": put the companion program's files beside Install.exe.
    exit /b 1
)
set "copied=1"
if /i not "%source%"=="%target%" (
    xcopy "%source%" "%target%\" /e /i /q /y /h /r /k >nul
    if errorlevel 1 set "copied="
)
if not defined copied (
    echo The files could not be copied into "%target%".
    exit /b 2
)
echo Copied into "%target%".

"%target%\Install.exe" /install
set "code=%errorlevel%"
if not "%code%"=="0" (
    echo Install.exe /install failed with exit code %code%.
    exit /b 3
)
exit /b 0
