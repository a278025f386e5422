"use strict"; require("node:test").test("todo", () => {});
