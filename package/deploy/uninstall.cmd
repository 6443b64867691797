@echo off
rem Takes the Tolvex commands off this machine without asking anything, as a software
rem deployment runs it (as SYSTEM or as an administrator): runs "Install.exe /uninstall",
rem the installed copy in "%ProgramFiles%\Tolvex", else the one of the package that holds
rem this file, and then removes that folder.
rem With /currentuser, the commands of the user who runs it and the copy in
rem "%LOCALAPPDATA%\Programs\Tolvex", which install.cmd /currentuser made.
rem Exit codes:
rem   0  none of the ten registry keys of the commands is left (also when there was none)
rem   1  Install.exe /uninstall failed; its exit code is shown, and the folder is kept
rem   2  this file lies in the installed folder, which it cannot remove while it runs from
rem      it (Wine's cmd holds it open to the end); nothing was changed
rem Every path stands inside quotes, and delayed expansion is off, so that a folder name
rem with spaces, "&", "^", "!" or "(x86)" in it is taken as it is.
setlocal EnableExtensions DisableDelayedExpansion
set "programs=%ProgramFiles%"
if defined ProgramW6432 set "programs=%ProgramW6432%"
set "scope="
if /i "%~1"=="/currentuser" (
    set "programs=%LOCALAPPDATA%\Programs"
    set "scope= /currentuser"
)
set "target=%programs%\Tolvex"
set "program=%target%\Install.exe"
if not exist "%program%" set "program=%~dp0..\Install.exe"
rem The folders by their short names, which are the long ones where a drive keeps none, so
rem that either spelling of the installed folder is known.
set "here="
set "installed="
for %%I in ("%~dp0..") do set "here=%%~sI"
if exist "%target%\" for %%I in ("%target%") do set "installed=%%~sI"
if defined installed if /i "%here%"=="%installed%" (
    echo uninstall.cmd cannot remove "%target%" while it runs from there: copy it out first, for instance with copy "%~f0" "%TEMP%", and run the copy; nothing was changed.
    exit /b 2
)
rem Out of the folder, whose removal a current folder in it would block.
cd /d "%SystemRoot%"

"%program%" /uninstall%scope%
set "code=%errorlevel%"
if not "%code%"=="0" (
    echo Install.exe /uninstall%scope% failed with exit code %code%; "%target%" is kept.
    exit /b 1
)
if exist "%target%\" rd /s /q "%target%"
if exist "%target%\" echo The folder "%target%" could not be removed completely.
exit /b 0
