-- The fully-released date of a project's style, read by the maker's other
-- systems: one row per project and style.

create table tbl_proj_fullreleased (
  projectno    varchar(22) not null,
  styleno      varchar(20) not null,
  released_dt  date,
  constraint pk_tbl_proj_fullreleased primary key (projectno, styleno)
);
