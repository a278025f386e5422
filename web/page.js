// Our page around the game: the canvas kept at 4 : 3 and as large as the page allows (on a phone with the
// controls in the columns beside it), the game's files loaded with a progress bar (or a Retry when they
// cannot be), the end card when the game ends, with a fresh game from the same files, the page's notices,
// full screen, and the service worker that lets the game start offline.
"use strict";
(function () {
  var byId = function (id) {
    return document.getElementById(id);
  };
  var canvas = byId("canvas"), stage = byId("stage"), controls = byId("controls");
  var loading = byId("loading"), status = byId("status"), progress = byId("progress");
  var failed = byId("failed"), failure = byId("failure"), end = byId("end"), best = byId("best");
  var turn = byId("turn"), notice = byId("notice"), noticeText = byId("notice-text");
  var touch = window.kivarroTouch.isTouchDevice();
  var files = null;  // { wasm: WebAssembly.Module, data: ArrayBuffer }, loaded once for every game
  var game = null;   // the running game's Module
  var letGoOfAll = function () {};

  // A phone in portrait would show the 4 : 3 picture a third of its height, its text a few pixels high: the
  // page asks to turn it instead, and the game takes that as a focus loss (its in-game menu in play).
  function setCovered() {
    window.kivarroPageCovered = !turn.hidden;
    if (window.kivarroPageCovered) letGoOfAll();
  }

  // Letterboxed like a window's client area: centred, bars where the page is wider or taller than 4 : 3;
  // on a touch screen the bars are at least the controls' columns.
  function fitCanvas() {
    var width = stage.clientWidth, height = stage.clientHeight;
    var column = touch ? 132 : 0;
    var scale = Math.max(0, Math.min((width - 2 * column) / 4, height / 3));
    var cssWidth = Math.max(1, Math.floor(scale * 4)), cssHeight = Math.max(1, Math.floor(scale * 3));
    canvas.style.width = cssWidth + "px";
    canvas.style.height = cssHeight + "px";
    canvas.style.left = Math.floor((width - cssWidth) / 2) + "px";
    canvas.style.top = Math.floor((height - cssHeight) / 2) + "px";
    if (touch) {
      var side = Math.floor((width - cssWidth) / 2) + "px";
      controls.querySelectorAll(".pad").forEach(function (pad) {
        pad.style.width = side;
      });
      turn.hidden = height <= width;
      setCovered();
    }
  }

  if (touch) {
    document.body.classList.add("touch");
    controls.hidden = false;
    letGoOfAll = window.kivarroTouch.setUp(controls, function () {
      var file = game && game.kivarroKeptFiles && game.kivarroKeptFiles.settingsFile;
      try {
        return file ? game.FS.readFile(file, { encoding: "utf8" }) : null;
      } catch (error) {
        return null;  // no settings written yet: the game's first keys
      }
    });
  }
  window.addEventListener("resize", fitCanvas);
  document.addEventListener("visibilitychange", function () {
    if (document.hidden) letGoOfAll();
  });
  fitCanvas();

  // The page's own full screen (F11 and the game's own do nothing in a browser), turned sideways where the
  // browser lets a page lock the screen's turn.
  document.querySelectorAll(".full-screen").forEach(function (button) {
    if (!document.fullscreenEnabled) {
      button.hidden = true;
      return;
    }
    button.addEventListener("click", function () {
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(function () {});
        return;
      }
      document.documentElement
        .requestFullscreen({ navigationUI: "hide" })
        .then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
        })
        .catch(function () {})
        .then(function () {
          canvas.focus();
        });
    });
  });

  var noticesShown = {};
  function showNotice(kind, text) {
    if (noticesShown[kind]) return;
    noticesShown[kind] = true;
    noticeText.textContent = text;
    notice.hidden = false;
  }
  byId("notice-close").addEventListener("click", function () {
    notice.hidden = true;
    canvas.focus();
  });

  function keptFilesLost(reason, opening) {
    if (opening) {
      showNotice("refused", "Nothing will be kept: this browser keeps no files for this page (private " +
                 "browsing, or site data blocked). The game plays as usual; its scores and settings last " +
                 "until the page is closed.");
    } else {
      showNotice("failed", "The browser's storage did not take the last score or setting (" + reason +
                 "): it lasts until the page is closed.");
    }
  }

  // The game's data with its progress; the size is the build's (build.js), as a compressed answer's length
  // is not the data's.
  function fetchData() {
    return fetch("kivarro.data").then(function (response) {
      if (!response.ok) throw new Error("the server answered " + response.status + " " + response.statusText);
      var total = (window.kivarroBuild && window.kivarroBuild.dataBytes) || 0;
      if (!response.body || !total) return response.arrayBuffer();
      var reader = response.body.getReader(), chunks = [], loaded = 0;
      progress.max = total;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(loaded), at = 0;
            chunks.forEach(function (chunk) {
              whole.set(chunk, at);
              at += chunk.length;
            });
            return whole.buffer;
          }
          chunks.push(step.value);
          loaded += step.value.length;
          progress.value = Math.min(loaded, total);
          status.textContent = "Loading the game's data… " + Math.min(100, Math.round((100 * loaded) / total)) + " %";
          return next();
        });
      }
      return next();
    });
  }

  function compileProgram() {
    function answer(response) {
      if (!response.ok) throw new Error("the server answered " + response.status + " " + response.statusText);
      return response;
    }
    return fetch("kivarro.wasm").then(answer).then(function (response) {
      // Compiled while it arrives where the server names it as WebAssembly; else once it is all here. Read
      // once, not cloned: an unread copy would hold the service worker's answer open.
      var named = /^application\/wasm/.test(response.headers.get("Content-Type") || "");
      if (named && WebAssembly.compileStreaming) return WebAssembly.compileStreaming(response);
      return response.arrayBuffer().then(WebAssembly.compile);
    });
  }

  function loadScript() {
    if (window.createKivarro) return Promise.resolve();
    return new Promise(function (resolve, reject) {
      var script = document.createElement("script");
      script.src = "kivarro.js";
      script.onload = resolve;
      script.onerror = function () {
        script.remove();
        reject(new Error("kivarro.js could not be loaded"));
      };
      document.body.appendChild(script);
    });
  }

  function showFailure(error) {
    var reason = error instanceof TypeError ? "the network did not answer" : (error && error.message) || String(error);
    loading.hidden = true;
    failure.textContent = "The game's files could not be loaded: " + reason + ". Check the connection and try again.";
    failed.hidden = false;
    byId("retry").focus();
  }

  function load() {
    failed.hidden = true;
    loading.hidden = false;
    status.textContent = "Loading the game's data…";
    progress.value = 0;
    Promise.all([loadScript(), compileProgram(), fetchData()]).then(function (loaded) {
      files = { wasm: loaded[1], data: loaded[2] };
      startGame();
    }, showFailure);
  }
  byId("retry").addEventListener("click", load);

  function bestScore(module) {
    var file = module.kivarroKeptFiles && module.kivarroKeptFiles.scoresFile;
    try {
      var lines = module.FS.readFile(file, { encoding: "utf8" }).split("\n");
      for (var i = 0; i < lines.length; i++) {
        var parts = /^(\d+) /.exec(lines[i]);
        if (parts) return Number(parts[1]);
      }
    } catch (error) {
      // No table yet.
    }
    return 0;
  }

  // The game has ended (Exit, or a fault that stopped it): the card, over the last picture.
  function showEnd(module, fault) {
    if (module !== game || !end.hidden) return;
    letGoOfAll();
    var audio = module.SDL2 && module.SDL2.audioContext;
    if (audio && audio.close) audio.close().catch(function () {});
    var score = bestScore(module);
    best.textContent = (fault ? "The game stopped unexpectedly. " : "") +
                       (score > 0 ? "Best score: " + score.toLocaleString("en") : "No best score yet.");
    end.hidden = false;
    byId("again").focus();
  }

  // A new game from the files loaded once: a new instance of the program, its memory and its folders new,
  // the player's files loaded again from the browser's storage.
  function startGame() {
    end.hidden = true;
    var module = {
      canvas: canvas,
      arguments: [],
      getPreloadedPackage: function () {
        return files.data;
      },
      instantiateWasm: function (imports, receive) {
        WebAssembly.instantiate(files.wasm, imports).then(function (instance) {
          receive(instance, files.wasm);
        }, showFailure);
        return {};
      },
      onRuntimeInitialized: function () {
        loading.hidden = true;
        canvas.focus();
      },
      onExit: function () {
        showEnd(module, false);
      },
      onAbort: function () {
        showEnd(module, true);
      },
      onKeptFilesLost: keptFilesLost,
      setStatus: function () {},
      print: function (text) {
        console.log(text);
      },
      printErr: function (text) {
        console.error(text);
      },
    };
    game = window.Module = module;
    window.createKivarro(module).catch(function (error) {
      console.error("Kivarro stopped: " + error);
    });
  }
  byId("again").addEventListener("click", startGame);

  canvas.addEventListener("mousedown", function () {
    canvas.focus();
  });

  // After one visit the game starts offline; a page served from a file has none. A new build on the server
  // is looked for at every visit (the browser alone may wait minutes): its worker fills its cache while
  // this build plays, and the next visit is the new build's.
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker
      .register("service-worker.js")
      .then(function (registration) {
        return registration.update();
      })
      .catch(function (error) {
        if (navigator.onLine) console.warn("Kivarro: no offline copy: " + error);
      });
  }
  load();
})();
